// Bedside tables, hamster boxes and pizza spawners in the level file.
#include "board/level/LevelConfig.h"
#include "engine/base/Log.h"

namespace vr {

void LevelConfig::LoadConfig_BedsideTable(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_BedsideTable(JsonValue) { Unbuilt(); }

void LevelConfig::LoadConfig_MovingHamster(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_MovingHamster(JsonValue) { Unbuilt(); }

void LevelConfig::LoadConfig_PizzaSpawn(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_PizzaSpawn(JsonValue) { Unbuilt(); }

}  // namespace vr
