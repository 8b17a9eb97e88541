#include "meta/daily/SpinData.h"

#include "core/TimeU.h"

namespace vr {

VR_DATA_BLOCK(SpinData, 18, Cloud)

void SpinData::RefreshData(int64_t now) {
    if (now < 1) return;
    if (TimeUE::isNeedRefreshDay(lastDayRefreshTime, now, TimeUE::kRefreshOrigin)) DayRefresh(now);
}

void SpinData::DayRefresh(int64_t now) {
    lastDayRefreshTime = now;
    todayAdSpinCount = 0;
    todayOpenAlertCount = 0;
    autoShowAlertCount = 0;
    SaveData();
}

}  // namespace vr
