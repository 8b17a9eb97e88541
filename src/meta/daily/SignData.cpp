/*
 * Rolls the sign-in counts over at a day refresh and clears them on a reset, saving the record
 * after either.
 */
#include "meta/daily/SignData.h"

#include "core/TimeU.h"
#include "meta/daily/SignConfig.h"

namespace vr {

VR_DATA_BLOCK(SignData, 19, Cloud)

void SignData::RefreshData(int64_t now) {
    if (!TimeUE::isNeedRefreshDay(lastDayRefreshTime, now, TimeUE::kRefreshOrigin)) return;
    DayRefresh(now);
}

void SignData::DayRefresh(int64_t now) {
    lastDayRefreshTime = now;
    todaySignCount = 0;
    // A full count lasts until this refresh: 7 drops to 0, while 4 carries on.
    if (weekSignCount == SignConfig::kWeekDays) weekSignCount = 0;
    if (monthSignCount == SignConfig::kMonthDays) monthSignCount = 0;
    SaveData();
}

void SignData::ResetData(int64_t) {
    lastDayRefreshTime = 0;
    todaySignCount = 0;
    totalSignCount = 0;
    weekSignCount = 0;
    monthSignCount = 0;
    SaveData();
}

}  // namespace vr
