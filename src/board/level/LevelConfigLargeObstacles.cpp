// The multi-tile obstacle sections of the level file.
#include "board/level/LevelConfig.h"
#include "engine/base/Log.h"

namespace vr {

void LevelConfig::LoadConfig_BottleBox(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_BottleBox(JsonValue) { Unbuilt(); }

void LevelConfig::LoadConfig_BigFishTank(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_BigFishTank(JsonValue) { Unbuilt(); }

void LevelConfig::LoadConfig_ExplodeUmbrella(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_ExplodeUmbrella(JsonValue) { Unbuilt(); }

void LevelConfig::LoadConfig_CakeBomb(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_CakeBomb(JsonValue) { Unbuilt(); }

void LevelConfig::LoadConfig_OilBox(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_OilBox(JsonValue) { Unbuilt(); }

void LevelConfig::LoadConfig_GopherBox(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_GopherBox(JsonValue) { Unbuilt(); }

void LevelConfig::LoadConfig_SafeBox(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_SafeBox(JsonValue) { Unbuilt(); }

void LevelConfig::LoadConfig_CatBox(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_CatBox(JsonValue) { Unbuilt(); }

void LevelConfig::LoadConfig_BigCandy(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_BigCandy(JsonValue) { Unbuilt(); }

void LevelConfig::LoadConfig_MidCandy(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_MidCandy(JsonValue) { Unbuilt(); }

void LevelConfig::LoadConfig_Incubator(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_Incubator(JsonValue) { Unbuilt(); }

void LevelConfig::LoadConfig_NeonLight(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_NeonLight(JsonValue) { Unbuilt(); }

void LevelConfig::LoadConfig_ShootingTargetBox(JsonValue, LevelConfig&) { Unbuilt(); }

void LevelConfig::SaveConfig_ShootingTargetBox(JsonValue) { Unbuilt(); }

}  // namespace vr
