/*
 * Checks the calls that act on many features at once: the periodic refresh, the start of a level
 * and the filling of the quit tip order. The tests write straight into the features' shared
 * instances, make one call and read the same instances back. Where a change must outlive the
 * process, the save is restarted and the record loaded again, with no explicit save in between.
 * The manual clock starts exactly on a game day boundary, so a minute either way picks the day.
 */
#include "../SaveFixture.h"
#include "app/demo/DemoLogic.h"
#include "app/modules/CheckOrderMgr.h"
#include "app/modules/ModuleMgr.h"
#include "app/modules/StatisData.h"
#include "core/TimeU.h"
#include "meta/daily/NewFriendTaskLogic.h"
#include "meta/daily/StageRewardLogic.h"
#include "meta/events/BattlePassLogic.h"
#include "meta/events/WaterChallegeData.h"
#include "meta/merge/MergeLogic.h"
#include "play/SuperColorData.h"
#include "play/SuperColorLogic.h"
#include "play/WinningStreakData.h"

#include <string>
#include <vector>

namespace vr {
namespace {

class ModuleMgrTest : public test::SaveFixture {};

TEST_F(ModuleMgrTest, TheRefreshRunsEveryFeatureInItsFixedOrder) {
    // The names are compared as a whole sequence, so a step added, dropped or moved fails here.
    // Merge has two steps: its own, and the endless gift at the very end.
    std::vector<std::string> names;
    for (const auto& step : ModuleMgr::RefreshOrder()) names.emplace_back(step.name);
    const std::vector<std::string> expected{"PlayerData",
                                            "DemoLogic",
                                            "StatisData",
                                            "ADData",
                                            "SpinLogic",
                                            "SignLogic",
                                            "DressLogic",
                                            "StageRewardLogic",
                                            "WinningStreakLogic",
                                            "NewFriendTaskLogic",
                                            "WaterChallengeLogic",
                                            "SuperColorLogic",
                                            "MergeLogic",
                                            "NewbieSaleLogic",
                                            "CupRankLogic",
                                            "BattlePassLogic",
                                            "RemoveAdLogic",
                                            "WeekendSaleLogic",
                                            "MergeLogic.EndlessGift"};
    EXPECT_EQ(names, expected);

    // Features that are switched off return early inside; the ones that are built have refreshed.
    StatisData::Instance().todayLevelPlayCount = 4;
    StatisData::Instance().lastDayRefreshTime = kStart - kMinute;  // the day before
    // The clock now stands at kStart + 1 minute while the stored stamp is kStart - 1 minute. The
    // two are only two minutes apart but on different game days, so today's count is cleared and
    // the stamp becomes the clock's time.
    Advance(kMinute);
    ModuleMgr::RefreshModule();
    EXPECT_TRUE(DemoLogic::Instance().hadInit);
    EXPECT_EQ(StatisData::Instance().todayLevelPlayCount, 0);
    EXPECT_EQ(StatisData::Instance().lastDayRefreshTime, kStart + kMinute);
}

TEST_F(ModuleMgrTest, StatisticsResetTheirDayOnceAndKeepTheTotals) {
    StatisData& statis = StatisData::Instance();
    statis.lastDayRefreshTime = kStart + kMinute;
    statis.todayLevelSuccessCount = 2;
    statis.totalLevelSuccessCount = 9;
    // Almost a full day after the boundary, yet the same game day: the day turns at kStart +
    // kDayMs, not a set time after the last refresh.
    statis.RefreshData(kStart + TimeU::kDayMs - kMinute);
    EXPECT_EQ(statis.todayLevelSuccessCount, 2);  // still the same game day
    statis.RefreshData(kStart + TimeU::kDayMs + kMinute);
    EXPECT_EQ(statis.todayLevelSuccessCount, 0);
    EXPECT_EQ(statis.totalLevelSuccessCount, 9);
    statis.todayLevelSuccessCount = 1;
    // Zero is a clock not yet known and must leave the record alone. If it were stored as the last
    // refresh, the next call would see a new day and clear the 1 set just above.
    statis.RefreshData(0);
    statis.RefreshData(kStart + TimeU::kDayMs + 2 * kMinute);
    EXPECT_EQ(statis.todayLevelSuccessCount, 1);

    Restart();
    StatisData::LoadInstance();
    // The stamp is that of the call that turned the day, one minute past the boundary. The later
    // call at two minutes fell in the same day and did not move it.
    EXPECT_EQ(StatisData::Instance().lastDayRefreshTime, kStart + TimeU::kDayMs + kMinute);
}

TEST_F(ModuleMgrTest, ALevelStartParksTheStreakAndZeroesTheLevelCounters) {
    WinningStreakData::Instance().WinningStreakCount = 3;
    StageRewardLogic::Instance().levelCollectNum = 5;
    BattlePassLogic::Instance().levelBpNum = 6;
    MergeLogic::Instance().levelMergeNum = 7;
    SuperColorLogic::Instance().superColorAddNum = 8;
    SuperColorData::Instance().SuperColorWinStreakCount = 4;
    // A stage and a status are set, but the level start still must not mark this challenge as in
    // game.
    WaterChallegeData::Instance().currentStageId = 7;
    WaterChallegeData::Instance().status = 1;

    ModuleMgr::EntryInNewLevel();
    EXPECT_EQ(StageRewardLogic::Instance().levelCollectNum, 0);
    EXPECT_EQ(BattlePassLogic::Instance().levelBpNum, 0);
    EXPECT_EQ(MergeLogic::Instance().levelMergeNum, 0);
    EXPECT_EQ(SuperColorLogic::Instance().superColorAddNum, 0);
    EXPECT_EQ(NewFriendTaskLogic::Instance().lastLevelId, 0);
    // Modules that have not been downloaded keep their records as they are.
    EXPECT_EQ(SuperColorData::Instance().SuperColorWinStreakCount, 4);
    EXPECT_FALSE(WaterChallegeData::Instance().inGame);

    // The streak of 3 has to be on disk already as the previous count, with the current one at 0,
    // so that a game killed during the level still finds it.
    Restart();
    WinningStreakData::LoadInstance();
    EXPECT_EQ(WinningStreakData::Instance().WinningStreakPreCount, 3);
    EXPECT_EQ(WinningStreakData::Instance().WinningStreakCount, 0);
}

TEST_F(ModuleMgrTest, TheQuitTipOrderIsFilledOnce) {
    CheckOrderMgr::Init();
    // The second call must add nothing; appending again would leave sixteen entries instead of
    // eight.
    CheckOrderMgr::Init();
    const std::vector<CheckOrderType> expected{CheckOrderType::SuperColor,    CheckOrderType::WaterChallenge,
                                               CheckOrderType::WinningStreak, CheckOrderType::CollectPlane,
                                               CheckOrderType::CollectRed,    CheckOrderType::Merge,
                                               CheckOrderType::BattlePass,    CheckOrderType::CupRank};
    EXPECT_EQ(CheckOrderMgr::quitTipCheckOrderList(), expected);
}

}  // namespace
}  // namespace vr
