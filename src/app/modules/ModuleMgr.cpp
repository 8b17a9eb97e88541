/*
 * Drives the features from outside: one pass refreshes them for the current time, another prepares
 * them for a level. It keeps no state of its own here; each step reaches a feature through its
 * Instance(), which for a BaseLogic feature makes the logic if it is not there yet. Level entry
 * moves streaks out of the saved records before play begins, so a level that is never finished
 * already stands as lost on disk.
 */
#include "app/modules/ModuleMgr.h"

#include "app/demo/DemoLogic.h"
#include "app/modules/StatisData.h"
#include "app/player/PlayerData.h"
#include "core/CDNMgr.h"
#include "core/TimeU.h"
#include "meta/daily/NewFriendTaskLogic.h"
#include "meta/daily/NewbieSaleLogic.h"
#include "meta/daily/RemoveAdLogic.h"
#include "meta/daily/SignData.h"
#include "meta/daily/SignLogic.h"
#include "meta/daily/SpinData.h"
#include "meta/daily/SpinLogic.h"
#include "meta/daily/StageRewardLogic.h"
#include "meta/daily/WeekendSaleLogic.h"
#include "meta/dress/DressData.h"
#include "meta/dress/DressLogic.h"
#include "meta/events/BattlePassLogic.h"
#include "meta/events/CupRankLogic.h"
#include "meta/events/WaterChallegeData.h"
#include "meta/events/WaterChallengeLogic.h"
#include "meta/merge/MergeData.h"
#include "meta/merge/MergeLogic.h"
#include "play/SuperColorData.h"
#include "play/SuperColorLogic.h"
#include "play/WinningStreakData.h"
#include "play/WinningStreakLogic.h"
#include "services/ads/ADData.h"

namespace vr {

VR_REGISTER_COMPONENT(ModuleMgr)

namespace {
// The water challenge's last stage that still takes part in a level.
constexpr int32_t kWaterChallengeLastStage = 6;
constexpr int32_t kWaterChallengeResultDue = 2;
}  // namespace

// The list is built once, on the first call, and building it touches no feature: an Instance() is
// reached only when its step runs. MergeLogic appears twice on purpose of order, its endless gift
// check coming after every other step, so the two entries cannot be merged without moving one of
// them.
const std::vector<ModuleMgr::RefreshStep>& ModuleMgr::RefreshOrder() {
    // Later features depend on earlier ones having refreshed (the profile's day first), so the order is fixed.
    static const std::vector<RefreshStep> order{
        {"PlayerData", [](int64_t) { PlayerData::Instance().DayRefresh(); }},
        {"DemoLogic", [](int64_t now) { DemoLogic::Instance().RefreshLogic(now); }},
        {"StatisData", [](int64_t now) { StatisData::Instance().RefreshData(now); }},
        {"ADData", [](int64_t now) { ADData::Instance().RefreshData(now); }},
        {"SpinLogic", [](int64_t now) { SpinLogic::Instance().RefreshLogic(now); }},
        {"SignLogic", [](int64_t now) { SignLogic::Instance().RefreshLogic(now); }},
        {"DressLogic", [](int64_t now) { DressLogic::Instance().RefreshLogic(now); }},
        {"StageRewardLogic", [](int64_t now) { StageRewardLogic::Instance().RefreshLogic(now); }},
        {"WinningStreakLogic", [](int64_t now) { WinningStreakLogic::Instance().RefreshLogic(now); }},
        {"NewFriendTaskLogic", [](int64_t now) { NewFriendTaskLogic::Instance().RefreshLogic(now); }},
        {"WaterChallengeLogic", [](int64_t now) { WaterChallengeLogic::Instance().RefreshLogic(now); }},
        {"SuperColorLogic", [](int64_t now) { SuperColorLogic::Instance().RefreshLogic(now); }},
        {"MergeLogic", [](int64_t now) { MergeLogic::Instance().RefreshLogic(now); }},
        {"NewbieSaleLogic", [](int64_t now) { NewbieSaleLogic::Instance().RefreshLogic(now); }},
        {"CupRankLogic", [](int64_t now) { CupRankLogic::Instance().RefreshLogic(now); }},
        {"BattlePassLogic", [](int64_t) { BattlePassLogic::Instance().CheckBattlePassActivity(); }},
        {"RemoveAdLogic", [](int64_t) { RemoveAdLogic::Instance().CheckRemoveAdsActivity(); }},
        {"WeekendSaleLogic", [](int64_t) { WeekendSaleLogic::Instance().CheckWeekendActivity(ModuleType::None); }},
        {"MergeLogic.EndlessGift", [](int64_t) { MergeLogic::Instance().CheckMergeEndlessGiftActivity(); }},
    };
    return order;
}

void ModuleMgr::RefreshModule() {
    // The clock is read once, so the steps that take a time all judge the same instant even if
    // midnight passes during the loop. Steps that ignore the argument call methods that take no
    // time; PlayerData::DayRefresh, for one, reads the clock itself.
    int64_t now = TimeU::Now();
    for (const RefreshStep& step : RefreshOrder()) step.run(now);
}

void ModuleMgr::EntryInNewLevel() {
    StageRewardLogic::Instance().levelCollectNum = 0;
    BattlePassLogic::Instance().levelBpNum = 0;
    MergeLogic::Instance().levelMergeNum = 0;
    SuperColorLogic& superColor = SuperColorLogic::Instance();
    superColor.superColorAddNum = 0;
    NewFriendTaskLogic::Instance().lastLevelId = PlayerData::Instance().MaxUnlockLevelId();

    // The streak is taken away at the start and its old value kept aside. With a streak of 4, the
    // saved record becomes PreCount 4 and Count 0, so closing the game in mid-level leaves 0. A
    // second entry with nothing put back in between would overwrite the 4 with 0.
    WinningStreakData& streak = WinningStreakData::Instance();
    streak.WinningStreakPreCount = streak.WinningStreakCount;
    streak.WinningStreakCount = 0;
    streak.SaveData();

    // Until the feature's download has finished, neither its record nor the remembered last state
    // and number are touched; only superColorAddNum above is reset regardless.
    if (CDNMgr::IsDownloadFinish(HDModuleType::SuperColor)) {
        SuperColorData& data = SuperColorData::Instance();
        if (data.SuperColorState < 1) {
            superColor.lastSuperColorState = 0;
            superColor.lastSuperColorNum = 0;
        } else {
            // The logic must copy the win streak before it is zeroed below. A streak of 3 gives
            // lastSuperColorNum 3 and a saved record value of 3, while the saved running streak
            // becomes 0.
            superColor.lastSuperColorState = data.SuperColorState;
            superColor.lastSuperColorNum = data.SuperColorWinStreakCount;
            data.SuperColorRecordWinStreakCount = data.SuperColorWinStreakCount;
            data.SuperColorWinStreakCount = 0;
            data.SaveData();
        }
    }

    // The water race counts a level as lost until it is won. On a clock that disagrees with the server's, neither a
    // win nor a loss counts for the race, so such a level is not marked: the main screen would show the won level
    // as a fall, and the next launch would take a kill for one.
    WaterChallegeData& water = WaterChallegeData::Instance();
    WaterChallengeLogic& race = WaterChallengeLogic::Instance();
    if (race.IsReady() && race.IsModuleOpen() && water.currentStageId <= kWaterChallengeLastStage &&
        water.status == 1) {
        // Both marks are saved at once, before play, because they have to outlive a game that is
        // killed during the level.
        water.inGame = true;
        water.isNeedShowResult = kWaterChallengeResultDue;
        water.SaveData();
    }
}

// The features below are called without a day test here, unlike in the ordinary refresh. The
// profile's DayRefresh makes that test itself, so its count stays as it is when no day boundary
// has passed since its last reset.
void ModuleMgr::DebugDayRefresh() {
    int64_t now = TimeU::Now();
    PlayerData::Instance().DayRefresh();
    ADData::Instance().DayRefresh(now);
    SpinData::Instance().DayRefresh(now);
    SignData::Instance().DayRefresh(now);
    DressData::Instance().DayRefresh(now);
    WaterChallegeData::Instance().DayRefresh(now);
    MergeData::Instance().DayRefresh(now);
}

}  // namespace vr
