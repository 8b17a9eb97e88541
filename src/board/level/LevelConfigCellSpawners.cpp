// Per-cell spawner sections of the level file: shoe-box and ring-box prizes, tin-can and snow drop weights,
// colour-box hit points.
#include "board/level/LevelConfig.h"
#include "board/level/LevelConfigU.h"
#include "engine/base/Log.h"

namespace vr {

void LevelConfig::LoadConfig_ShoeBoxGenType(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_ShoeBoxGenType(JsonValue) { Unbuilt(); }

void LevelConfig::LoadConfig_RingBoxGenType(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_RingBoxGenType(JsonValue) { Unbuilt(); }

void LevelConfig::LoadConfig_TinCan(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_TinCan(JsonValue) { Unbuilt(); }

void LevelConfig::LoadConfig_Snow(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_Snow(JsonValue) { Unbuilt(); }

void LevelConfig::LoadConfig_ColorBoxGenType(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_ColorBoxGenType(JsonValue) { Unbuilt(); }

bool LevelConfigU::CheckValidSnowConfig(const SnowConfig&) {
    Unbuilt();
    return false;
}

}  // namespace vr
