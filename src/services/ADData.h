// Ad statistics.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct ADData : BaseData<ADData> {
    static constexpr const char* kKey = "J_AdData";
    // The daily reset when a day boundary has passed; nothing for a time below 1.
    void RefreshData(int64_t now);
    // The daily reset, now.
    void DayRefresh(int64_t now);
    // Today's rewarded starts of the level-start window, and the two video continues of the out-of-moves offer.
    int32_t todayADSpecialStart_ShowCount = 0;
    int32_t todayADLevelContinue_ShowCount1 = 0;
    int32_t todayADLevelContinue_ShowCount2 = 0;
    VR_SAVED_FIELDS(todayADSpecialStart_ShowCount, todayADLevelContinue_ShowCount1, todayADLevelContinue_ShowCount2)
};

}  // namespace vr
