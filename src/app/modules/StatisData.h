// Play statistics written by the features.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct StatisData : BaseData<StatisData> {
    static constexpr const char* kKey = "L_StatisData";
    int32_t totalLevelPlayCount = 0;
    int32_t totalLevelSuccessCount = 0;
    int32_t totalLevelFailCount = 0;
    int32_t totalLevelCoinContinueCount = 0;
    int32_t totalLevelADContinueCount = 0;
    int32_t totalAdInter_ShowCount = 0;
    int32_t totalAdRV_ShowCount = 0;
    int64_t lastDayRefreshTime = 0;
    int32_t todayLevelPlayCount = 0;
    int32_t todayLevelSuccessCount = 0;
    int32_t todayLevelFailCount = 0;

    // The daily reset when a day boundary lies between the last one and now; nothing for a time below 1.
    void RefreshData(int64_t now);
    // The daily reset now: today's counts go to zero.
    void DayRefresh(int64_t now);

    VR_SAVED_FIELDS(totalLevelPlayCount, totalLevelSuccessCount, totalLevelFailCount, totalLevelCoinContinueCount,
                    totalLevelADContinueCount, totalAdInter_ShowCount, totalAdRV_ShowCount, lastDayRefreshTime,
                    todayLevelPlayCount, todayLevelSuccessCount, todayLevelFailCount)
};

}  // namespace vr
