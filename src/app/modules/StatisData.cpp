/*
 * Resets today's three play counts and saves them with the time of the reset, which keeps a later
 * refresh on the same day from clearing them again.
 */
#include "app/modules/StatisData.h"

#include "core/TimeU.h"

namespace vr {

VR_DATA_BLOCK(StatisData, 15, Cloud)

void StatisData::RefreshData(int64_t now) {
    if (now < 1) return;
    if (TimeUE::isNeedRefreshDay(lastDayRefreshTime, now, TimeUE::kRefreshOrigin)) DayRefresh(now);
}

void StatisData::DayRefresh(int64_t now) {
    lastDayRefreshTime = now;
    todayLevelPlayCount = 0;
    todayLevelSuccessCount = 0;
    todayLevelFailCount = 0;
    SaveData();
}

}  // namespace vr
