/*
 * Copies the winning streak's season from the online configuration into the record, and restarts
 * the streak when a higher season number appears inside its window.
 */
#include "play/WinningStreakData.h"

#include "services/OnlineConfigMgr.h"

namespace vr {

VR_DATA_BLOCK(WinningStreakData, 26, Cloud)

void WinningStreakData::RefreshData(int64_t now) {
    const OnlineConfigMgr& config = OnlineConfigMgr::Instance();
    if (now < 1 || config.WinningStreakOpenNo < 0) return;
    if (config.WinningStreakOpenStartTime < now && now < config.WinningStreakOpenEndTime &&
        config.WinningStreakOpenNo > openNo) {
        ResetData(now);
        openNo = config.WinningStreakOpenNo;
    }
    // Taken without a new season too, so a changed end time reaches a running streak.
    startTime = config.WinningStreakOpenStartTime;
    endTime = config.WinningStreakOpenEndTime;
}

void WinningStreakData::ResetData(int64_t) {
    autoShowAlertCount = 0;
    WinningStreakCount = -1;
    WinningStreakPreCount = 0;
    SaveData();
}

}  // namespace vr
