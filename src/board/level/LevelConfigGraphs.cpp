// Bow-tie link graphs and key-cabinet groups in the level file.
#include "board/level/LevelConfig.h"
#include "engine/base/Log.h"

namespace vr {

void LevelConfig::LoadConfig_BowTie(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_BowTie(JsonValue) { Unbuilt(); }

void LevelConfig::LoadConfig_DiskRack(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_DiskRack(JsonValue) { Unbuilt(); }

}  // namespace vr
