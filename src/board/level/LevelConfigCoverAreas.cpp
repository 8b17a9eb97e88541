// Tile-layer and module sections of the level file: glass paper, blinds, picnic cloths, puzzle maps, origami and
// the module counts.
#include "board/level/LevelConfig.h"
#include "engine/base/Log.h"

namespace vr {

void LevelConfig::LoadConfig_GlassPaper(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_GlassPaper(JsonValue) { Unbuilt(); }

void LevelConfig::LoadConfig_Blinds(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_Blinds(JsonValue) { Unbuilt(); }

void LevelConfig::LoadConfig_PicnicCloth(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_PicnicCloth(JsonValue) { Unbuilt(); }

void LevelConfig::LoadConfig_PuzzleMap(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_PuzzleMap(JsonValue) { Unbuilt(); }

void LevelConfig::LoadConfig_Origami(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_Origami(JsonValue) { Unbuilt(); }

void LevelConfig::LoadConfig_Module(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_Module(JsonValue) { Unbuilt(); }

bool LevelConfig::IsCoveredByArea(int) const {
    Unbuilt();
    return false;
}

}  // namespace vr
