/*
 * Moves the stored season record along with the clock and the online configuration. RefreshData
 * decides which reset is due, and each reset saves the record itself.
 */
#include "app/demo/DemoData.h"

#include "core/TimeU.h"
#include "services/OnlineConfigMgr.h"

namespace vr {

VR_DATA_BLOCK(DemoData, 3, Cloud)

void DemoData::RefreshData(int64_t now) {
    if (now < 1) return;
    const OnlineConfigMgr& online = OnlineConfigMgr::Instance();
    // A negative season number leaves the season and its window as they are; the daily check below
    // still runs.
    if (online.DemoOpenNo >= 0) {
        bool inWindow = now >= online.DemoOpenStartTime && now < online.DemoOpenEndTime;
        // With season 4 stored and 5 online, the reset runs from the start time on, but no longer
        // at the end time itself.
        bool newSeason = inWindow && openNo < online.DemoOpenNo;
        if (newSeason) {
            ResetData(now);
            openNo = online.DemoOpenNo;
        }
        startTime = online.DemoOpenStartTime;
        endTime = online.DemoOpenEndTime;
        // The season number is stored with the reset, or a kill would start the same season again.
        if (newSeason) SaveData();
    }
    if (TimeUE::isNeedRefreshDay(lastDayRefreshTime, now, TimeUE::kRefreshOrigin)) DayRefresh(now);
}

void DemoData::ResetData(int64_t now) {
    lastDayRefreshTime = now;
    todayAdPlayCount = 0;
    totalAdPlayCount = 0;
    SaveData();
}

void DemoData::DayRefresh(int64_t now) {
    lastDayRefreshTime = now;
    todayAdPlayCount = 0;
    SaveData();
}

}  // namespace vr
