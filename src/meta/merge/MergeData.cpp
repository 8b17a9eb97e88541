#include "meta/merge/MergeData.h"

#include "app/save/DBU.h"
#include "core/NameAlert.h"
#include "core/TimeU.h"
#include "meta/merge/MergeLogic.h"

namespace vr {

VR_DATA_BLOCK(MergeData, 23, Device)

// The season's windows come from its theme's folder.
VR_ANSWER(NameAlert::runningTheme, ModuleType::Merge, [] { return MergeData::Instance().Theme; })

void MergeData::SetMergeAdDailyTimes(int32_t value) {
    if (value == mergeAdDailyTimes) return;
    mergeAdDailyTimes = value;
    SaveData();
}

void MergeData::RefreshData(int64_t now) {
    if (now < 1) return;
    SaveBatch batch;
    const SeasonWindow online = SeasonWindow::Online(ModuleType::Merge);
    TakeSeason(online, now, [this, now] {
        // What the season before still holds (a board and stock never closed, or free gifts whose showing a quit
        // cut short) is paid before the reset clears it, in the reset's own save.
        MergeLogic::Instance().PayOutOldSeason();
        ResetData(now);
    });
    if (online.IsNamed()) SaveData();
    if (TimeUE::isNeedRefreshDay(lastDayRefreshTime, now, TimeUE::kRefreshOrigin)) DayRefresh(now);
    (void)batch.Commit();
}

void MergeData::ResetData(int64_t now) {
    Theme = ActivityTheme::None;
    lastDayRefreshTime = now;
    todayOpenAlertCount = 0;
    endlessSaleAutoShowCount = 0;
    endlessSaleState = 0;
    MergeShowLevel = 1;
    autoShowAlertCount = 0;
    status = 1;
    MergeGetBigReward = false;
    MergeSaveID.clear();
    MergeItemNum = 0;
    MergeShowScore.clear();
    MergeMaxQiPaoNum = 0;
    MergeEndlessGiftCount = 0;
    SaveData();
}

void MergeData::DayRefresh(int64_t now) {
    lastDayRefreshTime = now;
    todayOpenAlertCount = 0;
    mergeAdDailyTimes = 0;
    SaveData();
}

}  // namespace vr
