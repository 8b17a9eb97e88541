// The target areas of the level file.
#include "board/level/LevelConfig.h"
#include "engine/base/Log.h"

namespace vr {

void LevelConfig::LoadConfig_TargetAreaConfig(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_TargetAreaConfig(JsonValue) { Unbuilt(); }

}  // namespace vr
