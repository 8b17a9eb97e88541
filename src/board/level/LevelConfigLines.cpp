// Line obstacles and trains in the level file: wooden and stone columns, tape measures, ice crushers, trains.
#include "board/level/LevelConfig.h"
#include "engine/base/Log.h"

namespace vr {

void LevelConfig::LoadConfig_Column(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_Column(JsonValue) { Unbuilt(); }

void LevelConfig::LoadConfig_StoneColumn(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_StoneColumn(JsonValue) { Unbuilt(); }

void LevelConfig::LoadConfig_TapeMeasure2(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_TapeMeasure2(JsonValue) { Unbuilt(); }

void LevelConfig::LoadConfig_IceCrusher(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_IceCrusher(JsonValue) { Unbuilt(); }

void LevelConfig::LoadConfig_Train(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_Train(JsonValue) { Unbuilt(); }

}  // namespace vr
