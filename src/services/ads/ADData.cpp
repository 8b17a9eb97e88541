#include "services/ads/ADData.h"

#include "core/TimeU.h"

namespace vr {

VR_DATA_BLOCK(ADData, 12, Cloud)

void ADData::RefreshData(int64_t now) {
    if (now < 1) return;
    // The clock went back: the last clear is taken as never, so that the day's counters cannot stay stuck.
    int64_t last = now < lastDayRefreshTime ? 0 : lastDayRefreshTime;
    if (TimeUE::isNeedRefreshDay(last, now, TimeUE::kRefreshOrigin)) DayRefresh(now);
}

void ADData::DayRefresh(int64_t now) {
    lastDayRefreshTime = now;
    todayInter_ShowCount = 0;
    todayInter_NormalShowCount = 0;
    todayInter_NativeShowCount = 0;
    todayRV_ShowCount = 0;
    todayRV_NormalShowCount = 0;
    todayRV_NativeShowCount = 0;
    todayInter_NormalCompareFailCount = 0;
    todayInter_NativeCompareFailCount = 0;
    todayRV_NormalCompareFailCount = 0;
    todayRV_NativeCompareFailCount = 0;
    todayADLife_ShowCount = 0;
    todayADSpecialStart_ShowCount = 0;
    todayADLevelContinue_ShowCount1 = 0;
    todayADLevelContinue_ShowCount2 = 0;
    SaveData();
}

}  // namespace vr
