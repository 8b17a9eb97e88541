/*
 * Plays the water challenge's rules without its windows: season, daily round, joining, seven
 * stages, prize, cool-down and the repair at launch. A test writes a season into the online answer
 * and moves the clock, Refresh carries both into the player's record, and Join and WinStages then
 * change that record as the join window and the level flow would. Reload takes the record through
 * the disk and the launch repair, which shows what a restart keeps. The order matters: a new
 * season or day has no effect on the record until the next Refresh.
 */
#include "app/SaveFixture.h"
#include "app/modules/ModuleMgr.h"
#include "app/player/PlayerData.h"
#include "app/save/DataMgr.h"
#include "app/save/ServerData.h"
#include "core/TimeU.h"
#include "meta/events/WaterChallegeData.h"
#include "meta/events/WaterChallengeConfig.h"
#include "meta/events/WaterChallengeLogic.h"
#include "services/OnlineConfigMgr.h"
#include "support/FullDisk.h"
#include "support/TestLog.h"

#include <algorithm>
#include <cmath>

namespace vr {
namespace {

constexpr int64_t kHour = 3'600'000;
constexpr int64_t kDay = 24 * kHour;

// A player at level 25 one hour into a day's round of a season that began the day before.
class WaterChallengeTest : public test::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        PlayerData::Instance().SetMaxUnlockLevelId(25);
        // The season began a day earlier because one is taken up only after its first instant; the
        // hour added next sets the clock to 01:00 of the round's day.
        OpenSeason(1, kStart - kDay, kStart + 30 * kDay);
        Advance(kHour);
        Refresh();
    }
    void Load() override {
        GameDataFixture::Load();
        // The draw of a run's target needs this configuration, so it is read again with every load
        // of the fixture.
        WaterChallengeConfig::Instance().ReloadConfig();
    }
    // Changes only the online answer. The record keeps its old season until Refresh, which lets a
    // test look at both sides of the change.
    static void OpenSeason(int32_t number, int64_t start, int64_t end) {
        OnlineConfigMgr& online = OnlineConfigMgr::Instance();
        online.WaterChalegenOpenNo = number;
        online.WaterChallegeStartTime = start;
        online.WaterChalegeEndTime = end;
        online.SaveData();
    }
    static void Refresh() { L().RefreshLogic(TimeU::Now()); }
    static WaterChallegeData& D() { return WaterChallegeData::Instance(); }
    static WaterChallengeLogic& L() { return WaterChallengeLogic::Instance(); }
    static int32_t Coins() { return PlayerData::Instance().CoinCount(); }
    // Joins with a chosen target and plays levels as the level flow reports them.
    static void Join(int32_t target) {
        D().StartNewRound();
        // StartNewRound has already drawn a target and a curve of its own. The curve must be made
        // anew after the target is replaced, or it would end at the drawn number.
        D().targetPlayerCount = target;
        D().resetWinPlayerCount();
        D().SaveData();
    }
    static void WinStages(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            // Entering a level marks it as lost until it is won, so both fields are set before
            // each win as the level flow would leave them.
            D().inGame = true;
            D().isNeedShowResult = WaterChallegeData::kShowLoss;
            D().LevelSuccess(false);
        }
    }
};

TEST_F(WaterChallengeTest, TheRoundOpensPastLevelTwentyFourForTheRestOfTheDay) {
    EXPECT_EQ(D().openNo, 1);
    // The round starts at the first refresh of the day, here 01:00, and not at midnight; only its
    // end is tied to midnight.
    EXPECT_EQ(D().roundStartTime, kStart + kHour);
    EXPECT_EQ(D().roundEndTime, kStart + kDay) << "the next midnight at UTC-8";
    EXPECT_TRUE(L().IsModuleOpen());
    // The level is read at each question, so no Refresh is needed between the change and the
    // checks.
    PlayerData::Instance().SetMaxUnlockLevelId(24);
    EXPECT_FALSE(L().IsModuleOpen());
    EXPECT_FALSE(L().IsReady());
    PlayerData::Instance().SetMaxUnlockLevelId(25);
    // A level entered at 23:50 and won after midnight finds the round over.
    Advance(kDay - kHour - 10 * kMinute);
    EXPECT_TRUE(L().IsModuleOpen());
    Advance(11 * kMinute);
    EXPECT_FALSE(L().IsModuleOpen());
    EXPECT_TRUE(L().IsReady()) << "the level flow still hears of the result, to end the run";
}

TEST_F(WaterChallengeTest, SurvivorsCurvesRunFromAHundredDownToTheTargetWithinTheirBounds) {
    // 1 and 19 are the ends of the range of targets that can be drawn. Each gets twenty curves, as
    // the steps between are random.
    for (int32_t target : {1, 3, 10, 19}) {
        for (int32_t draw = 0; draw < 20; ++draw) {
            SCOPED_TRACE(testing::Message() << "target " << target << " draw " << draw);
            Join(target);
            const std::vector<int32_t>& curve = D()._waterChallengeStepWinPlayerCountList;
            ASSERT_EQ(curve.size(), 8u);
            EXPECT_EQ(curve.front(), 100);
            EXPECT_EQ(curve.back(), target);
            // Stage 7 is left out because it is fixed to the target, whatever stage 6 left.
            for (size_t s = 1; s < 7; ++s) {
                // Each stage takes away between about 17 % and 55 % of those above the target.
                const auto above = static_cast<float>(curve[s - 1] - target);
                // With a target of 10 and 60 survivors, 50 stand above the target: 50 / 2.2 + 10
                // is 32.7, rounded up to 33, and 50 / 1.2 + 10 is 51.7, rounded up to 52. The
                // bounds apply to the excess over the target, so no stage can fall below it.
                EXPECT_GE(curve[s], static_cast<int32_t>(std::ceil(above / 2.2f + static_cast<float>(target))));
                EXPECT_LE(curve[s], static_cast<int32_t>(std::ceil(above / 1.2f + static_cast<float>(target))));
            }
            // A stage outside 0 to 7 yields -1 and does not read past the list.
            EXPECT_EQ(D().GetWaterChallengeStepWinPlayerCountList(-1), -1);
            EXPECT_EQ(D().GetWaterChallengeStepWinPlayerCountList(8), -1);
        }
    }
    // Stage 1 for a target of 10 lies between 51 and 85.
    Join(10);
    EXPECT_GE(D().GetWaterChallengeStepWinPlayerCountList(1), 51);
    EXPECT_LE(D().GetWaterChallengeStepWinPlayerCountList(1), 85);
}

TEST_F(WaterChallengeTest, JoiningDrawsThirtyOpponentsAndBelowLevelOneHundredRarelyASmallTarget) {
    const RandomMaker<int32_t>& picker = WaterChallengeConfig::Instance().targetPlayerCountRandomMaker;
    EXPECT_EQ(picker.size(), 19);
    // With a total of 100, each weight reads as a percentage.
    EXPECT_EQ(picker.totalWeight(), 100);
    int32_t small = 0;
    for (int32_t i = 0; i < 200; ++i) {
        D().StartNewRound();
        small += D().targetPlayerCount <= 7 ? 1 : 0;
        EXPECT_GE(D().targetPlayerCount, 1);
        EXPECT_LE(D().targetPlayerCount, 19);
    }
    // 21 draws at 28 % each all small is beyond what 200 joins can meet.
    EXPECT_EQ(small, 0) << "at level 25 a target of 7 or less is drawn again";
    // Still thirty after 200 joins: a join replaces the opponents and does not add to them.
    EXPECT_EQ(D().robotList.size(), 30u);
    EXPECT_EQ(D().waterChallengeHeadIconList().size(), 30u);
    EXPECT_TRUE(std::ranges::all_of(D().waterChallengeHeadIconList(), [](int32_t a) { return a >= 0 && a <= 9; }));
    EXPECT_EQ(D().status, WaterChallegeData::kRunning);
    EXPECT_EQ(D().currentStageId, 0);

    PlayerData::Instance().SetMaxUnlockLevelId(100);
    // Stops at the first small target. At 28 % a draw, 200 misses in a row are practically
    // impossible.
    for (int32_t i = 0; i < 200 && small == 0; ++i) {
        D().StartNewRound();
        small += D().targetPlayerCount <= 7 ? 1 : 0;
    }
    EXPECT_GT(small, 0) << "from level 100 any target may come";
}

TEST_F(WaterChallengeTest, SevenWinsPayTheShareOfThePotOnceAcrossARestart) {
    // The pot of 10000 is divided by the survivors and rounded up: 10000 / 3 becomes 3334 and
    // 10000 / 19 becomes 527.
    const struct { int32_t target, share; } cases[] = {{1, 10000}, {3, 3334}, {10, 1000}, {19, 527}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        Join(c.target);
        WinStages(6);
        EXPECT_FALSE(D().isHadRewardToPick);
        WinStages(2);  // the eighth win finds the run at its end
        EXPECT_EQ(D().currentStageId, 7);
        EXPECT_TRUE(D().isHadRewardToPick);
        EXPECT_EQ(D().status, WaterChallegeData::kRunning);
        D().LevelFail(true);
        EXPECT_EQ(D().status, WaterChallegeData::kRunning) << "a finished run cannot be lost";
        const int32_t before = Coins();
        // Picked twice before the restart and once after it, so both the mark in memory and the
        // one on disk have to stop a second payment.
        D().PickReward();
        D().PickReward();
        Reload();
        EXPECT_EQ(Coins(), before + c.share);
        EXPECT_TRUE(D().isHadPickReward);
        EXPECT_TRUE(D().isTodayHadSucess);
        D().PickReward();
        EXPECT_EQ(Coins(), before + c.share);
    }
    EXPECT_EQ(WaterChallegeData::ShareOfPot(100), 100);
    // Zero survivors give no share instead of a division by zero.
    EXPECT_EQ(WaterChallegeData::ShareOfPot(0), 0);
}

TEST_F(WaterChallengeTest, AShareThatTheDiskCutsOffIsPaidWithItsMarksOrNotAtAll) {
    test::FullDisk disk;
    Reload();
    // Each amount of room cuts the save off at another point. Which of them lets the payment
    // through is not fixed; the test asks only that coins and marks agree.
    for (int64_t room : {0, 500, 2000, 6000, 100000}) {
        SCOPED_TRACE(room);
        Join(3);
        WinStages(7);
        const int32_t before = Coins();
        disk.LeaveRoom(room);
        D().PickReward();
        // Lifts the limit before the reload, so that the repair and the second attempt can write.
        disk.LeaveRoom(-1);
        Reload();
        // Read after the reload, so it tells what reached the disk and not what the session
        // believed.
        const bool paid = D().isHadPickReward;
        EXPECT_EQ(Coins(), before + (paid ? 3334 : 0));
        EXPECT_EQ(D().isHadRewardToPick, !paid) << "an unpaid share still waits";
        // Pays a share that was lost and does nothing for one that was paid; either way the player
        // ends with exactly one share.
        D().PickReward();
        Reload();
        EXPECT_EQ(Coins(), before + 3334);
    }
    test::ExpectLoggedErrors({"could not be written", "disk is full"});
    Kill();
}

TEST_F(WaterChallengeTest, ALostLevelEndsTheRunWithAHalfHourCoolDown) {
    Join(10);
    WinStages(3);
    EXPECT_FALSE(D().CanJoin()) << "a run is going on";
    D().LevelFail(true);
    EXPECT_EQ(D().status, WaterChallegeData::kNoRun);
    EXPECT_EQ(D().isNeedShowResult, WaterChallegeData::kShowLoss);
    EXPECT_EQ(D().gameCoolOverTime, TimeU::Now() + 30 * kMinute);
    EXPECT_TRUE(D().IsInGameCoolingStatus());
    EXPECT_FALSE(D().CanJoin()) << "the cool-down runs";
    // Marks the join window as already shown, so the check after the cool-down proves that it may
    // pop up once more.
    D().autoShowAlertCount = 1;

    // Lands exactly on the end time, which no longer counts as cooling down.
    Advance(30 * kMinute);
    EXPECT_FALSE(D().IsInGameCoolingStatus()) << "over at its end, before the upkeep clears it";
    EXPECT_TRUE(D().CanJoin());
    Refresh();
    EXPECT_EQ(D().gameCoolOverTime, 0);
    EXPECT_TRUE(L().IsNeedAutoShowAlert()) << "the join window pops up again";
    D().StartNewRound();
    EXPECT_EQ(D().currentStageId, 0);
    EXPECT_EQ(D().status, WaterChallegeData::kRunning);
}

TEST_F(WaterChallengeTest, AKillInsideALevelOfTheRunCountsAsALossAtTheNextLaunch) {
    Join(10);
    WinStages(2);
    D().inGame = true;
    D().isNeedShowResult = WaterChallegeData::kShowLoss;  // as entering the level leaves it
    D().SaveData();
    // The minute separates the kill from the launch, so a cool-down counted from the kill would
    // end a minute early and fail the check below.
    Advance(kMinute);
    Reload();  // the launch repairs the record as it loads
    EXPECT_EQ(D().status, WaterChallegeData::kNoRun);
    EXPECT_EQ(D().isNeedShowResult, WaterChallegeData::kShowLoss);
    EXPECT_EQ(D().gameCoolOverTime, TimeU::Now() + 30 * kMinute) << "from the moment of loading";
    // A second launch must keep the cool-down that the first one set.
    Reload();
    EXPECT_TRUE(D().IsInGameCoolingStatus());

    // A won level that the main screen has yet to show is no loss.
    Advance(30 * kMinute);
    Join(10);
    WinStages(1);
    // The level flag alone does not make a loss: the waiting result must also be a loss, and here
    // it is a won stage.
    D().isNeedShowResult = WaterChallegeData::kShowStageWon;
    D().inGame = true;
    // Runs the launch repair directly on the record in memory, without a reload.
    L().DoSomeThingAfterLoad();
    EXPECT_EQ(D().status, WaterChallegeData::kRunning);
}

TEST_F(WaterChallengeTest, MidnightStartsANewRoundUnlessAResultWaitsOrTheClockIsUntrusted) {
    Join(10);
    WinStages(7);
    D().PickReward();
    // Goes to 01:00 of the second day. The finished run's prize is picked and no result waits, so
    // the new round may clear it.
    Advance(kDay);
    Refresh();
    EXPECT_EQ(D().status, WaterChallegeData::kNoRun);
    EXPECT_FALSE(D().isTodayHadSucess);
    EXPECT_EQ(D().roundEndTime, kStart + 2 * kDay);
    EXPECT_EQ(D().robotList.size(), 30u) << "the opponents stay until the next join";

    Join(10);
    // Called with true, this win stays waiting to be shown. The clock then passes the round's end,
    // yet the end does not move, as a reset would take the result from the player before it was
    // seen.
    D().LevelSuccess(true);
    Advance(kDay);
    Refresh();
    EXPECT_EQ(D().roundEndTime, kStart + 2 * kDay) << "the stage won waits to be shown";
    D().isNeedShowResult = WaterChallegeData::kShowNothing;

    // From here the server's time counts too, and the next line puts it eleven minutes ahead of
    // the device's.
    CoreState::Current().ServerClock().deviceClockOnly = false;
    TimeU::SetServerTime(CoreState::Current().Wall().NowEpochMs() + 11 * kMinute);
    Refresh();
    EXPECT_EQ(D().roundEndTime, kStart + 2 * kDay) << "no day with a clock eleven minutes off";
    EXPECT_FALSE(L().IsReady()) << "wins and losses leave the run alone";
    // Once the clocks agree, the day held back before is opened by the next Refresh.
    TimeU::SetServerTime(CoreState::Current().Wall().NowEpochMs());
    Refresh();
    EXPECT_EQ(D().roundEndTime, kStart + 3 * kDay);
    EXPECT_EQ(D().currentStageId, 0);
}

TEST_F(WaterChallengeTest, ALevelEnteredOnAnUntrustedClockIsNeitherCountedNorTakenForALoss) {
    Join(10);
    WinStages(2);
    CoreState::Current().ServerClock().deviceClockOnly = false;
    TimeU::SetServerTime(CoreState::Current().Wall().NowEpochMs() + 11 * kMinute);
    // Enters through the module manager like the real level flow, so the check of the clock is
    // part of the test.
    ModuleMgr::EntryInNewLevel();
    EXPECT_FALSE(D().inGame);
    EXPECT_EQ(D().isNeedShowResult, WaterChallegeData::kShowNothing) << "the main screen would show a won level lost";
    // The level is won, or the game is killed in it: the next launch finds the run as it was.
    Reload();
    // Neither a loss nor a stage is recorded: the run still stands at the two stages won before.
    EXPECT_EQ(D().status, WaterChallegeData::kRunning);
    EXPECT_EQ(D().currentStageId, 2);
    EXPECT_FALSE(D().IsInGameCoolingStatus());

    // With the clocks agreeing again the next level counts as lost until it is won.
    TimeU::SetServerTime(CoreState::Current().Wall().NowEpochMs());
    ModuleMgr::EntryInNewLevel();
    EXPECT_TRUE(D().inGame);
    EXPECT_EQ(D().isNeedShowResult, WaterChallegeData::kShowLoss);
}

TEST_F(WaterChallengeTest, ANewSeasonClearsTheRunButNotTheGuideAndAnAbsurdOneIsRefused) {
    Join(10);
    WinStages(4);
    // Progress in the guide and the error count belong to the player and not to a season; values
    // other than the defaults show that they are kept.
    D().guideStep = ActivityGuideStep::ActivityGuideStep_3;
    D().errorTimes = 2;
    // The start is the very moment the clock shows, the edge case: the season is not taken up
    // until a minute later.
    OpenSeason(2, kStart + kHour, kStart + 10 * kDay);
    Refresh();
    EXPECT_EQ(D().openNo, 1) << "a season starts only after its first instant";
    Advance(kMinute);
    Refresh();
    Reload();
    EXPECT_EQ(D().openNo, 2);
    EXPECT_EQ(D().startTime, kStart + kHour);
    EXPECT_EQ(D().currentStageId, 0);
    EXPECT_TRUE(D().robotList.empty());
    EXPECT_EQ(D().GetWaterChallengeStepWinPlayerCountList(0), -1) << "no curve until the player joins";
    EXPECT_EQ(D().guideStep, ActivityGuideStep::ActivityGuideStep_3);
    EXPECT_EQ(D().errorTimes, 2);
    EXPECT_TRUE(L().IsModuleOpen()) << "the day's round starts again at once";

    // This season would end twenty days before it starts. It is refused as a whole, so number and
    // end stay those of season 2.
    OpenSeason(3, kStart + 20 * kDay, kStart);
    Refresh();
    EXPECT_EQ(D().openNo, 2);
    EXPECT_EQ(D().endTime, kStart + 10 * kDay);
    test::ExpectLoggedErrors({"refused"});
}

TEST_F(WaterChallengeTest, ADamagedCurveIsRebuiltAndCounted) {
    Join(5);
    // Twelve entries in place of eight, all 50: the wrong length marks the curve as damaged.
    D()._waterChallengeStepWinPlayerCountList.assign(12, 50);
    D().SaveData();
    Reload();
    Refresh();
    EXPECT_EQ(D().errorTimes, 1);
    EXPECT_EQ(D()._waterChallengeStepWinPlayerCountList.size(), 8u);
    // The rebuilt curve ends at the target saved with the run, not at a newly drawn one or at the
    // damaged 50.
    EXPECT_EQ(D().GetWaterChallengeStepWinPlayerCountList(7), 5);
    test::ExpectLoggedErrors({"rebuilt"});
}

}  // namespace
}  // namespace vr
