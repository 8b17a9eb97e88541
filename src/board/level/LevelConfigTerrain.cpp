// The terrain sections of the level file: portals, wooden walls, gravity paths, magic boxes and conveyors.
#include "board/level/LevelConfig.h"
#include "engine/base/Log.h"

namespace vr {

void LevelConfig::LoadConfig_Portal(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_Portal(JsonValue) { Unbuilt(); }

void LevelConfig::LoadConfig_Obstruct(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_Obstruct(JsonValue) { Unbuilt(); }

void LevelConfig::LoadConfig_TileDirection(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_TileDirection(JsonValue) { Unbuilt(); }

void LevelConfig::LoadConfig_MagicBox(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_MagicBox(JsonValue) { Unbuilt(); }

void LevelConfig::LoadConfig_Conveyor(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_Conveyor(JsonValue) { Unbuilt(); }

}  // namespace vr
