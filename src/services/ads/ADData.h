// The ad counters that are kept: shows of all time and of today, by slot, the price comparisons each slot lost in a
// row today, and today's ad-paid features. The daily counters are cleared together at the first refresh of a day.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct ADData : BaseData<ADData> {
    static constexpr const char* kKey = "J_AdData";
    // The daily clear when a day boundary lies between the last one and now; nothing for a time below 1. A clock
    // set back before the last clear counts the last clear as never.
    void RefreshData(int64_t now);
    // The daily clear, now.
    void DayRefresh(int64_t now);

    int32_t totalInter_ShowCount = 0;
    int32_t totalRV_ShowCount = 0;
    int64_t lastDayRefreshTime = 0;
    int32_t todayInter_ShowCount = 0;
    int32_t todayInter_NormalShowCount = 0;
    int32_t todayInter_NativeShowCount = 0;
    int32_t todayRV_ShowCount = 0;
    int32_t todayRV_NormalShowCount = 0;
    int32_t todayRV_NativeShowCount = 0;
    int32_t todayInter_NormalCompareFailCount = 0;
    int32_t todayInter_NativeCompareFailCount = 0;
    int32_t todayRV_NormalCompareFailCount = 0;
    int32_t todayRV_NativeCompareFailCount = 0;
    // Lives taken for a video in the lives shop, rewarded starts of the level-start window, and the two video
    // continues of the out-of-moves offer.
    int32_t todayADLife_ShowCount = 0;
    int32_t todayADSpecialStart_ShowCount = 0;
    int32_t todayADLevelContinue_ShowCount1 = 0;
    int32_t todayADLevelContinue_ShowCount2 = 0;
    VR_SAVED_FIELDS(totalInter_ShowCount, totalRV_ShowCount, lastDayRefreshTime, todayInter_ShowCount,
                    todayInter_NormalShowCount, todayInter_NativeShowCount, todayRV_ShowCount, todayRV_NormalShowCount,
                    todayRV_NativeShowCount, todayInter_NormalCompareFailCount, todayInter_NativeCompareFailCount,
                    todayRV_NormalCompareFailCount, todayRV_NativeCompareFailCount, todayADLife_ShowCount,
                    todayADSpecialStart_ShowCount, todayADLevelContinue_ShowCount1, todayADLevelContinue_ShowCount2)
};

// The fixed daily limits of the ad-paid features, which their callers compare with their own counts of today.
struct ADCountMgr {
    static int32_t GetADCount_EffectStartLevel() { return 9999; }
    static int32_t GetADCount_LevelContinue1() { return 9999; }
    static int32_t GetADCount_LevelContinue2() { return 9999; }
    static int32_t GetADCount_Merge() { return 5; }
};

}  // namespace vr
