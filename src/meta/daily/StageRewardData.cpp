/*
 * Brings the saved round up to date with the season and the clock. RefreshData first takes the
 * online season, then opens a new round once the last boundary has passed; either step may call
 * ResetData, and one batch spans their saves. ResetData leaves the round's window alone, so a new
 * season in mid-round restarts the stages but not the countdown.
 */
#include "meta/daily/StageRewardData.h"

#include "app/save/DBU.h"
#include "core/TimeU.h"
#include "meta/daily/StageRewardLogic.h"

namespace vr {

VR_DATA_BLOCK(StageRewardData, 25, Cloud)

namespace {

// From Monday 00:00 to the red round's end, Friday 00:00; the plane round ends at the next Monday.
constexpr int64_t kRedRoundMs = 4 * TimeU::kDayMs;
constexpr int64_t kWeekMs = 7 * TimeU::kDayMs;

}  // namespace

bool StageRewardData::RefreshData(int64_t now) {
    if (now < 1) return false;
    SaveBatch batch;
    bool reset = false;
    const SeasonWindow online = SeasonWindow::Online(ModuleType::StageReward);
    if (TakeSeason(online, now, [this, now] { ResetData(now); })) reset = true;
    // Fills in a missing type only; the stage and count are kept.
    if (online.IsNamed() && collectionType == CollectionType::None)
        collectionType = StageRewardLogic::Instance().GetCollectionTypeByTime();

    // A round runs up to and including its end boundary.
    if (lastRoundRefreshTime == 0 || lastRoundRefreshTime < now) {
        const int64_t weekStart = TimeU::GetWeekStartTime(now, TimeU::kDayZone);
        // On a Wednesday the boundary is that Friday 00:00, on a Saturday the next Monday 00:00.
        const int64_t boundary = now < weekStart + kRedRoundMs ? weekStart + kRedRoundMs : weekStart + kWeekMs;
        if (lastRoundRefreshTime < boundary) {
            lastRoundRefreshTime = boundary;
            roundStartTime = now;
            roundEndTime = boundary;
            ResetData(now);
            reset = true;
        }
    }
    if (online.IsNamed()) SaveData();
    (void)batch.Commit();
    return reset;
}

void StageRewardData::ResetData(int64_t) {
    isCollectFinish = false;
    autoShowAlertCount = 0;
    collectionType = StageRewardLogic::Instance().GetCollectionTypeByTime();
    curStageId = 1;
    curCount = 0;
    SaveData();
}

}  // namespace vr
