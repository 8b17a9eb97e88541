/*
 * Exercises the battle pass through a season's life: the upkeep starts it, won points raise the
 * level and then fill the bank, rewards and the ticket are claimed, and the end of the season
 * moves the unpaid remainder into a record that waits for its payout. Logic, saved data, config
 * and player are singletons, so a test places state through D(), acts through L() and reads the
 * result back from D() and the coin count. Where Reload() comes before an assertion, the test
 * checks what reached the save and not just memory. The last test builds its config from raw table
 * text instead of the fixture's four rows.
 */
#include "app/SaveFixture.h"
#include "app/items/RewardConfig.h"
#include "app/player/PlayerData.h"
#include "app/save/DataMgr.h"
#include "app/save/ServerData.h"
#include "meta/events/BattlePassConfig.h"
#include "meta/events/BattlePassData.h"
#include "meta/events/BattlePassLogic.h"
#include "services/OnlineConfigMgr.h"
#include "support/TestLog.h"

namespace vr {
namespace {

// One day in milliseconds, the unit of the season's window and of the clock.
constexpr int64_t kDay = 86'400'000;

// Rewards are written as item and count joined by an underscore; item 2 is coins, so "2_20" pays
// 20 coins.
BattlePassVo Row(int32_t id, int32_t goal, std::string free, std::string paid) {
    BattlePassVo row;
    row.Id = id;
    row.Tyep = 1;
    row.GoalNumber = goal;
    row.FreeReward = std::move(free);
    row.PaidReward = std::move(paid);
    return row;
}

// A pass of four levels (goals 10, 20, 30, 40) whose bank fills in five steps of 10 points, 1000 coins each.
class BattlePassLogicTest : public test::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        PlayerData::Instance().SetMaxUnlockLevelId(1403);
        // The window opens a day before kStart and closes seven days after it, so moving the clock
        // to kStart + 8 days puts it past the end.
        OpenSeason(1, kStart - kDay, kStart + 7 * kDay);
    }
    // The base load runs first, so these rows and bank figures replace whatever it put in the
    // config. GetBattlePassVo takes a zero-based index into them: index 1 is the row with Id 2,
    // and index 4 is already past the end.
    void Load() override {
        GameDataFixture::Load();
        BattlePassConfig& config = BattlePassConfig::Instance();
        config.battlePassRewards = {Row(1, 10, "2_1", "32_1"), Row(2, 20, "2_2", "2_20"), Row(3, 30, "2_3", "2_30"),
                                    Row(4, 40, "2_4", "2_40")};
        config.bpNormalMaxLevel = 4;
        config.bpLastTargetNum = 10;
        config.bpLastCoinNum = 1000;
        // The whole bank: 5 steps of 10 points, worth 5 x 1000 = 5000 coins when full.
        config.bpBonusTargetNum = 50;
    }
    static void OpenSeason(int32_t number, int64_t start, int64_t end) {
        OnlineConfigMgr& online = OnlineConfigMgr::Instance();
        online.BattlePassOpenNo = number;
        online.BattlePassOpenStartTime = start;
        online.BattlePassOpenEndTime = end;
        online.SaveData();
    }
    static BattlePassData& D() { return BattlePassData::Instance(); }
    static BattlePassLogic& L() { return BattlePassLogic::Instance(); }
    static int32_t Coins() { return PlayerData::Instance().CoinCount(); }
    // The upkeep has to come first: when it starts a season it puts the level at 1, which would
    // overwrite values placed earlier. The level and points are set in memory only, so a test that
    // needs them on disk must save them or make a call that saves.
    void AtLevel(int32_t level, int32_t points) {
        L().CheckBattlePassActivity();
        D().BattlePassLv = level;
        D().BattlePassNum = points;
    }
};

TEST_F(BattlePassLogicTest, ASeasonStartsAtLevelOneOnlyPastItsLevelOnlineAndInsideItsWindow) {
    PlayerData::Instance().SetMaxUnlockLevelId(1402);
    L().CheckBattlePassActivity();
    EXPECT_FALSE(L().IsModuleOpen());
    EXPECT_EQ(D().status, BattlePassData::kNoSeason);

    PlayerData::Instance().SetMaxUnlockLevelId(1403);
    core->SetSetting("device.offline", "1");
    L().CheckBattlePassActivity();
    EXPECT_EQ(D().status, BattlePassData::kNoSeason) << "a season does not start offline";

    core->SetSetting("device.offline", "0");
    L().CheckBattlePassActivity();
    EXPECT_TRUE(L().IsModuleOpen());
    // Nothing here saves explicitly, so the values below survive only because the upkeep stores
    // the season it starts.
    Reload();
    EXPECT_EQ(D().openNo, 1);
    EXPECT_EQ(D().status, BattlePassData::kRunning);
    EXPECT_EQ(D().BattlePassLv, 1);
    EXPECT_EQ(D().BattlePassShowLv, 1);
}

// The goal spent at a level is that of the row at that zero-based index: level 1 needs 20, level 2
// needs 30 and level 3 needs 40. A win of 100 from level 1 leaves 80 at level 2 and 50 at level 3,
// where the walk stops; one more point makes 51, and 51 - 40 = 11 carries into level 4. There the
// points count towards the bank's 50, and filling it gives level 5 with no points.
TEST_F(BattlePassLogicTest, WonLevelsRaiseThePassLevelAndThenFillTheBank) {
    struct Case {
        const char* what;
        int32_t level, points, won;
        int32_t wantLevel, wantPoints, wantStatus;
    };
    const Case cases[] = {
        {"short of the goal", 1, 0, 5, 1, 5, 1},
        {"exactly the goal", 1, 15, 5, 2, 0, 1},
        // The walk stops at the last row with its goal still in the points; the next win reaches the end.
        {"past every row at once", 1, 0, 100, 3, 50, 1},
        {"from the last row", 3, 50, 1, 4, 11, 1},
        {"into the bank", 4, 11, 5, 4, 16, 1},
        {"filling the bank exactly", 4, 45, 5, 5, 0, 2},
        {"past a full bank", 5, 0, 5, 5, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AtLevel(c.level, c.points);
        // The case that fills the bank leaves another status behind, so each case is put back to a
        // running season.
        D().status = BattlePassData::kRunning;
        L().AddBattlePassActivityItems(c.won);
        EXPECT_EQ(D().BattlePassLv, c.wantLevel);
        EXPECT_EQ(D().BattlePassNum, c.wantPoints);
        EXPECT_EQ(D().status, c.wantStatus);
        if (c.level <= 4) {
            EXPECT_EQ(L().levelBpNum, c.won) << "the level's own points, undoubled";
            EXPECT_EQ(L().lastBattlePassLv, c.level);
        }
    }
}

TEST_F(BattlePassLogicTest, ARewardIsCollectedOnceAndItsClaimIsSavedWithTheCoins) {
    AtLevel(3, 0);
    const int32_t before = Coins();
    const BattlePassVo& row = *L().GetBattlePassVo(1);
    EXPECT_TRUE(L().ClaimBattlePassRewards(row, false));
    EXPECT_FALSE(L().ClaimBattlePassRewards(row, false));
    Reload();
    // Index 1 holds "2_2" on its free side, hence two coins, and the refused second claim adds
    // none.
    EXPECT_EQ(Coins(), before + 2);
    EXPECT_TRUE(D().HasClaimed(2));
    EXPECT_EQ(L().GetBattlePassVo(4), nullptr);
    EXPECT_EQ(L().GetBattlePassVo(-1), nullptr);
}

TEST_F(BattlePassLogicTest, TheTicketHoldsAcrossUpkeepsUntilTheSeasonEndsAndOpensThePaidCount) {
    L().BuyBattlePassActivitySale();
    EXPECT_FALSE(L().isBpTicketActivated) << "no season, no ticket";
    AtLevel(3, 0);
    EXPECT_EQ(L().GetBattlePassUnClaimRewardsCount(3), 2) << "rows 1 and 2, free side";
    L().BuyBattlePassActivitySale();
    EXPECT_TRUE(D().HasClaimed(BattlePassLogic::kTicketKey));
    Reload();
    L().CheckBattlePassActivity();
    EXPECT_TRUE(L().isBpTicketActivated);
    // The figures fit a count that starts at index 1 and passes over the first row. At level 3
    // that is indexes 1 and 2 on both sides, 4; at level 1 nothing; at level 5 indexes 1 to 3 on
    // both sides, 6, plus one for the bank.
    EXPECT_EQ(L().GetBattlePassUnClaimRewardsCount(3), 4);
    EXPECT_EQ(L().GetBattlePassUnClaimRewardsCount(1), 0);
    EXPECT_EQ(L().GetBattlePassUnClaimRewardsCount(5), 7) << "every row of both sides and the full bank";
}

TEST_F(BattlePassLogicTest, AnEndedSeasonIsPaidOnceEvenAcrossARestart) {
    AtLevel(5, 0);
    L().BuyBattlePassActivitySale();
    L().ClaimBattlePassRewards(*L().GetBattlePassVo(1), false);
    D().SaveData();
    clock.SetEpochMs(kStart + 8 * kDay);
    L().CheckBattlePassActivity();
    EXPECT_EQ(D().status, BattlePassData::kNoSeason);
    EXPECT_EQ(D().BattlePassLv, 1);
    EXPECT_FALSE(L().isBpTicketActivated);

    Reload();
    ASSERT_EQ(D().preBattlePassLv, 5) << "the payout waits in the record";
    EXPECT_EQ(L().GetBattlePassUnClaimBonus(), 5000);
    // Every reached row but the claimed free side of row 2 and the ticket's own paid side.
    EXPECT_EQ(L().GetBattlePassUnClaimRewards(), "2_1|2_20|2_3|2_30|2_4|2_40");
    const int32_t before = Coins();
    // The returned coins cover the bank alone. The row rewards go straight to the player: 1 + 3 +
    // 30 + 4 + 40 + 20 = 98, which makes 5098 in all.
    const BattlePassLogic::EndedSeasonPayout paid = L().PayEndedSeason();
    EXPECT_EQ(paid.coins, 5000);
    EXPECT_TRUE(paid.hadTicket);
    Reload();
    EXPECT_EQ(Coins(), before + 5000 + 1 + 3 + 30 + 4 + 40 + 20);
    EXPECT_EQ(D().preBattlePassLv, -1);
    EXPECT_EQ(L().PayEndedSeason().coins, 0) << "paid once";
    EXPECT_EQ(Coins(), before + 5098);
}

TEST_F(BattlePassLogicTest, TheBankPaysItsStepsAtTheLastLevelAndNothingWithoutTheTicket) {
    // Only whole steps pay: 37 points hold three steps of 10, so 3000 coins, and the other 7
    // points bring nothing.
    AtLevel(4, 37);
    L().BuyBattlePassActivitySale();
    L().EndSeason();
    EXPECT_EQ(L().GetBattlePassUnClaimBonus(), 3000);
    L().PayEndedSeason();
    OpenSeason(2, kStart, kStart + 7 * kDay);
    AtLevel(5, 0);
    L().EndSeason();
    EXPECT_EQ(L().GetBattlePassUnClaimBonus(), 0);
    EXPECT_EQ(L().GetBattlePassUnClaimRewards(), "2_1|2_2|2_3|2_4") << "free sides only";
}

TEST_F(BattlePassLogicTest, ANewSeasonArrivingWhileOneRunsEndsItFirstAndStartsAtLevelOne) {
    AtLevel(3, 7);
    D().SaveData();
    OpenSeason(2, kStart - 1, kStart + 7 * kDay);
    // One upkeep does both halves: it moves the running season into the waiting record, then
    // starts the new one at level 1.
    L().CheckBattlePassActivity();
    EXPECT_EQ(D().openNo, 2);
    EXPECT_EQ(D().status, BattlePassData::kRunning);
    EXPECT_EQ(D().BattlePassLv, 1);
    EXPECT_EQ(D().preBattlePassLv, 3) << "the old season waits for its payout";
    EXPECT_EQ(D().preBattlePassEndTime, kStart + 7 * kDay);
    Reload();
    EXPECT_EQ(L().GetBattlePassUnClaimRewards(), "2_1|2_2|2_3");
}

TEST_F(BattlePassLogicTest, ASecondSeasonEndingBeforeTheFirstIsPaidPaysTheFirstRatherThanLosingIt) {
    AtLevel(2, 0);
    L().EndSeason();
    const int32_t before = Coins();
    L().CheckBattlePassActivity();
    D().BattlePassLv = 3;
    // The record has room for a single ended season, so the one already waiting is paid out before
    // level 3 takes its place.
    L().EndSeason();
    EXPECT_EQ(Coins(), before + 1 + 2) << "the first season's rows 1 and 2";
    EXPECT_EQ(D().preBattlePassLv, 3);
}

// A damaged record's level, shown level and points are brought back within the table at the upkeep, with an error,
// and kept so: the pass window plays a fill for each level and bank step between the shown state and the record's.
TEST_F(BattlePassLogicTest, ADamagedRecordsProgressIsBroughtBackWithinTheTable) {
    // Level 5, one above the last row, stands for a full bank and is therefore the upper bound.
    test::ExpectLoggedErrors({"the record's level 1000000 lies outside 0 to 5; it is taken as 5",
                              "the record's shown level -7 lies outside 0 to 5; it is taken as 0",
                              "the record's shown points -3 lies outside",
                              "the record's points 999 lies outside 0 to 49", "the record's points -2 lies outside"});
    AtLevel(2, 3);
    D().BattlePassLv = 1'000'000;
    D().BattlePassShowLv = -7;
    D().BattlePassShowNum = -3;
    D().SaveData();
    L().CheckBattlePassActivity();
    EXPECT_EQ(D().BattlePassLv, 5);
    EXPECT_EQ(D().BattlePassShowLv, 0);
    EXPECT_EQ(D().BattlePassShowNum, 0);
    EXPECT_EQ(D().BattlePassNum, 3) << "points are bounded only at the last level";
    // At the last level the points fill the bank: more than a full bank's are no play's.
    D().BattlePassLv = 4;
    D().BattlePassNum = 999;
    L().CheckBattlePassActivity();
    // One short of the bank's 50, since a full bank is expressed as level 5 and not as 50 points
    // at level 4.
    EXPECT_EQ(D().BattlePassNum, 49);
    D().BattlePassLv = 2;
    D().BattlePassNum = -2;
    L().CheckBattlePassActivity();
    Reload();
    EXPECT_EQ(D().BattlePassLv, 2);
    EXPECT_EQ(D().BattlePassNum, 0) << "the mended record is saved";
    L().CheckBattlePassActivity();  // and mended once: no further error
}

// The counter for the level's own points is cleared either way, but the starting level and points
// are taken from the record only when entering. The odd values 1 and 2 are set again on each pass
// to show which call overwrites them.
TEST_F(BattlePassLogicTest, ALevelStartsFromThePassAsItStandsAndWithNoPointsOfItsOwn) {
    D().BattlePassLv = 4;
    D().BattlePassNum = 35;
    for (bool entering : {false, true}) {
        SCOPED_TRACE(entering);
        L().levelBpNum = 6;
        L().lastBattlePassLv = 1;
        L().lastBattlePassNum = 2;
        L().ResetBattlePassActivity(entering);
        EXPECT_EQ(L().levelBpNum, 0);
        EXPECT_EQ(L().lastBattlePassLv, entering ? 4 : 1);
        EXPECT_EQ(L().lastBattlePassNum, entering ? 35 : 2);
    }
}

}  // namespace
}  // namespace vr

namespace vr {
namespace {

using BattlePassConfigTest = test::SaveFixture;

TEST_F(BattlePassConfigTest, ATableWithAGapOrABankWithoutStepsIsReportedAndFillsNoBank) {
    test::ExpectLoggedErrors({"no row 3 of 4", "the bank row 2 needs positive points and coins per step (0 and 250)"});
    BattlePassExcel& table = BattlePassExcel::Instance();
    BattlePassConfig& config = BattlePassConfig::Instance();
    // Row 3 is absent, and row 2 is the bank with 0 points per step and 250 coins. That leaves row
    // 1 as the only normal level before the gap.
    table.Read("1^Lv0^1^1^2_50^^^\n2^Bank^2^0^^^2_250^\n4^Lv3^1^6^2_5^^^\n5^Lv4^1^8^2_5^^^\n");
    config.ReloadConfig();
    EXPECT_EQ(config.bpNormalMaxLevel, 1) << "the rows stop before the gap";
    EXPECT_EQ(config.bpBonusTargetNum, 0);
    // At the last level points are kept, and the bank never fills.
    BattlePassData::Instance().BattlePassLv = 1;
    BattlePassData::Instance().status = BattlePassData::kRunning;
    // With a bank target of 0, a plain comparison would call the bank full at any number of
    // points; the level must stay at 1 and the 5 points be kept.
    BattlePassLogic::Instance().AddBattlePassActivityItems(5);
    EXPECT_EQ(BattlePassData::Instance().BattlePassLv, 1);
    EXPECT_EQ(BattlePassData::Instance().BattlePassNum, 5);
}

}  // namespace
}  // namespace vr
