#include "services/ADData.h"

#include "core/TimeU.h"

namespace vr {

VR_DATA_BLOCK(ADData, 12, Cloud)

void ADData::RefreshData(int64_t now) {
    if (now < 1) return;
    // A clock that went back counts as no clear yet, so the new day is not missed.
    const int64_t last = now < lastDayRefreshTime ? 0 : lastDayRefreshTime;
    if (TimeUE::isNeedRefreshDay(last, now, TimeUE::kRefreshOrigin)) DayRefresh(now);
}

void ADData::DayRefresh(int64_t now) {
    lastDayRefreshTime = now;
    todayADSpecialStart_ShowCount = 0;
    todayADLevelContinue_ShowCount1 = 0;
    todayADLevelContinue_ShowCount2 = 0;
    todayADLife_ShowCount = 0;
    SaveData();
}

}  // namespace vr
