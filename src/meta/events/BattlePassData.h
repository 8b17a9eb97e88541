// The battle pass's record: its season and the end times of its effects.
#pragma once
#include "app/save/BaseData.h"
#include "core/ModuleTypes.h"

#include <cstdint>

namespace vr {

struct BattlePassData : BaseData<BattlePassData> {
    static constexpr const char* kKey = "R_BattlePassData";
    int64_t startTime = 0;
    // The season's window.
    int64_t endTime = 0;
    ActivityTheme Theme = ActivityTheme::None;
    // 1 while a season runs; the pass level reached and its points.
    int32_t status = 0;
    int32_t BattlePassLv = 0;
    int32_t BattlePassNum = 0;
    // Two extra moves per level until then.
    int64_t ActivityStep2_EndTime = 0;
    // Three more maximum lives until then.
    int64_t ActivityMaxHp3_EndTime = 0;
    VR_SAVED_FIELDS(startTime, endTime, Theme, status, BattlePassLv, BattlePassNum, ActivityStep2_EndTime,
                    ActivityMaxHp3_EndTime)
};

}  // namespace vr
