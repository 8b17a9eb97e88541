// Ad statistics.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct ADData : BaseData<ADData> {
    static constexpr const char* kKey = "J_AdData";
    // The daily reset when a day boundary has passed since the last one; nothing for a time below 1.
    void RefreshData(int64_t now);
    // The daily reset, now.
    void DayRefresh(int64_t now);
    // When the daily counters were last cleared (epoch ms).
    int64_t lastDayRefreshTime = 0;
    // Today's rewarded starts of the level-start window, and the two video continues of the out-of-moves offer.
    int32_t todayADSpecialStart_ShowCount = 0;
    int32_t todayADLevelContinue_ShowCount1 = 0;
    int32_t todayADLevelContinue_ShowCount2 = 0;
    // Today's lives won by videos in the lives shop.
    int32_t todayADLife_ShowCount = 0;
    VR_SAVED_FIELDS(lastDayRefreshTime, todayADSpecialStart_ShowCount, todayADLevelContinue_ShowCount1,
                    todayADLevelContinue_ShowCount2, todayADLife_ShowCount)
};

}  // namespace vr
