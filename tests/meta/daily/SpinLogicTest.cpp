/*
 * Tests the wheel's draws, daily limit, jackpot run and final box through the logic alone, with no
 * window. The tests write counts straight into SpinData, then either draw slots through SpinU,
 * which leaves those counts alone, or call SpinLogic::Spin, which draws, pays and counts in one
 * step. Where the day matters RefreshLogic runs first, since it opens a new day and brings bad
 * counts back into range. Reload plays the part of a game that ended, so whatever is read after it
 * had been saved.
 */
#include "app/SaveFixture.h"
#include "app/items/OwedRewards.h"
#include "app/player/PlayerData.h"
#include "core/TimeU.h"
#include "meta/daily/SpinConfig.h"
#include "meta/daily/SpinData.h"
#include "meta/daily/SpinLogic.h"
#include "meta/daily/SpinU.h"
#include "support/TestLog.h"

#include <set>

namespace vr {
namespace {

class SpinLogicTest : public test::GameDataFixture {
protected:
    static SpinData& D() { return SpinData::Instance(); }
    static int32_t Coins() { return PlayerData::Instance().CoinCount(); }
    // Answers the distinct slots among many draws. No spin is counted, so all the draws are made
    // under the same jackpot and miss counts.
    static std::set<int32_t> Drawn(int draws) {
        std::set<int32_t> slots;
        for (int i = 0; i < draws; ++i) slots.insert(SpinU::RandomItemId());
        return slots;
    }
};

TEST_F(SpinLogicTest, ThePlayersLevelDecidesWhichSlotsCanComeUp) {
    struct Case {
        int32_t level;
        int32_t jackpots;
        std::set<int32_t> slots;
    };
    // Slot 1 is the jackpot: open at level 1 before any jackpot was won, closed at level 5 after
    // one, and open again from level 6, where slots 3, 4, 6 and 8 join. Slot 7 waits for level 7.
    const Case cases[] = {
        {1, 0, {1, 2, 5}},
        {5, 1, {2, 5}},
        {6, 1, {1, 2, 3, 4, 5, 6, 8}},
        {7, 1, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        PlayerData::Instance().SetMaxUnlockLevelId(c.level);
        D().totalJackpotCount = c.jackpots;
        // Without misses no jackpot is forced, which would narrow the draws to slot 1.
        D().continueNoJackpotCount = 0;
        // The number of draws has to be large for a rare slot to turn up: one with a chance of 1
        // in 100 is missed 3000 times running less than once in a trillion tries.
        EXPECT_EQ(Drawn(3000), c.slots);
    }
}

TEST_F(SpinLogicTest, TheJackpotComesAfterFiveMissesAtFirstAndFortyNineLater) {
    PlayerData::Instance().SetMaxUnlockLevelId(30);
    struct Case {
        int32_t jackpots, misses;
        bool forced;
    };
    for (const Case c : {Case{0, 5, true}, Case{0, 4, false}, Case{1, 49, true}, Case{1, 48, false}}) {
        D().totalJackpotCount = c.jackpots;
        D().continueNoJackpotCount = c.misses;
        const std::set<int32_t> slots = Drawn(400);
        // Forced means that all 400 draws gave slot 1. Otherwise a single other slot among them is
        // enough to make the sets differ.
        EXPECT_EQ(slots == std::set<int32_t>{1}, c.forced) << c.jackpots << " jackpots, " << c.misses << " misses";
    }
}

TEST_F(SpinLogicTest, ANewPlayersSixthSpinIsTheJackpotAndEachSpinPaysAndCountsInOneSave) {
    PlayerData::Instance().SetMaxUnlockLevelId(3);
    SpinLogic::Instance().RefreshLogic(TimeU::Now());
    for (int spin = 1; spin <= 6; ++spin) {
        SCOPED_TRACE(spin);
        const int32_t before = Coins();
        const auto slot = SpinLogic::Instance().Spin();
        ASSERT_TRUE(slot);
        const auto reward = SpinConfig::Instance().GetRewardConfigById(*slot);
        ASSERT_TRUE(reward);
        // Item 2 is coins. Any other reward has to leave the coin total as it was, hence 0.
        const int32_t coins = reward->itemId == 2 ? reward->rewardCount : 0;
        EXPECT_EQ(Coins(), before + coins);
        // A game ended mid-turn has the spin counted with its reward: it neither repeats nor is lost.
        Reload();
        EXPECT_EQ(D().todayAdSpinCount, spin);
        EXPECT_EQ(Coins(), before + coins);
    }
    // Luck may bring the jackpot sooner, so the test asks for at least one. Five misses in a row
    // would force it on the sixth spin.
    EXPECT_GE(D().totalJackpotCount, 1) << "the first jackpot comes by the sixth spin at the latest";
    EXPECT_FALSE(SpinLogic::Instance().Spin()) << "a seventh spin is refused";
    EXPECT_EQ(D().todayAdSpinCount, 6);
}

TEST_F(SpinLogicTest, TheDaysLastSpinOwesTheFinalBoxWhichIsPaidOnceEvenWhenTheGameEndsFirst) {
    PlayerData::Instance().SetMaxUnlockLevelId(30);
    // Five spins already counted make the next one the day's last.
    D().todayAdSpinCount = 5;
    ASSERT_TRUE(SpinLogic::Instance().Spin());
    // Read after the spin, so the slot's own reward is left out and the 150 below are the box's
    // coins alone.
    const int32_t coins = Coins();

    Reload();  // ended before the wheel showed the box
    // PayLeftOver answers the names of the debts it paid. Paying clears the debt, so PayFinalBox
    // then finds nothing to pay.
    EXPECT_EQ(OwedRewards::PayLeftOver(), std::vector<std::string>{std::string(SpinLogic::kFinalBoxDebt)});
    EXPECT_EQ(Coins(), coins + 150);
    EXPECT_FALSE(SpinLogic::PayFinalBox()) << "the box is paid once";
    EXPECT_EQ(Coins(), coins + 150);

    // A second box, this time paid in the ordinary way with no restart between.
    D().todayAdSpinCount = 5;
    ASSERT_TRUE(SpinLogic::Instance().Spin());
    EXPECT_TRUE(SpinLogic::PayFinalBox());
    EXPECT_FALSE(SpinLogic::PayFinalBox());
}

TEST_F(SpinLogicTest, MidnightAtUtcMinusEightGivesANewDayOfSpinsAndKeepsTheJackpotRun) {
    // Midnight itself counts to the day before, so one millisecond more is needed to be inside
    // Monday.
    Advance(1);  // just past Monday's midnight
    SpinLogic::Instance().RefreshLogic(TimeU::Now());
    D().todayAdSpinCount = 6;
    D().autoShowAlertCount = 1;
    D().todayOpenAlertCount = 2;
    D().continueNoJackpotCount = 7;
    EXPECT_FALSE(SpinLogic::Instance().IsNeedAutoShowAlert());

    // Lands exactly on Tuesday's midnight: 1 + (kDayMs - 1) is one whole day after the start.
    Advance(TimeU::kDayMs - 1);
    SpinLogic::Instance().RefreshLogic(TimeU::Now());
    EXPECT_EQ(D().todayAdSpinCount, 6) << "Tuesday's midnight itself still belongs to Monday";

    Advance(1);
    SpinLogic::Instance().RefreshLogic(TimeU::Now());
    EXPECT_EQ(D().todayAdSpinCount, 0);
    EXPECT_EQ(D().todayOpenAlertCount, 0);
    EXPECT_TRUE(SpinLogic::Instance().IsNeedAutoShowAlert());
    EXPECT_EQ(D().continueNoJackpotCount, 7);
    Reload();
    EXPECT_EQ(D().todayAdSpinCount, 0);
}

// A damaged record's counts are brought within the wheel's day, said in the log and saved: a count below 0 gives no
// spin past the day's six, one past six gives none.
TEST_F(SpinLogicTest, ADamagedRecordsCountsAreKeptWithinTheDay) {
    test::ExpectLoggedErrors({"spin wheel's record", "spin wheel's record"});
    Advance(1);
    // Opens the day first. The later refreshes then fall on the same day, so the counts they leave
    // come from the repair and not from a new day's reset.
    SpinLogic::Instance().RefreshLogic(TimeU::Now());
    D().todayAdSpinCount = -5;
    D().continueNoJackpotCount = -3;
    SpinLogic::Instance().RefreshLogic(TimeU::Now());
    EXPECT_EQ(D().todayAdSpinCount, 0);
    EXPECT_EQ(D().continueNoJackpotCount, 0);
    Reload();
    EXPECT_EQ(D().todayAdSpinCount, 0) << "saved";
    // The bound of 20 ends the loop should no spin be refused. A count left at -5 would have
    // allowed eleven spins instead of six.
    int spins = 0;
    while (SpinLogic::Instance().Spin() && spins < 20) ++spins;
    EXPECT_EQ(spins, SpinConfig::kDayMaxSpinCount);

    D().todayAdSpinCount = 40;
    SpinLogic::Instance().RefreshLogic(TimeU::Now());
    // Brought down to the day's limit and not to 0, which would hand out six more spins.
    EXPECT_EQ(D().todayAdSpinCount, SpinConfig::kDayMaxSpinCount);
    EXPECT_FALSE(SpinLogic::Instance().Spin());
}

TEST_F(SpinLogicTest, LoadingTheTablesTwiceLeavesTheSameWheel) {
    SpinConfig::Instance().ReloadConfig();
    SpinConfig::Instance().ReloadConfig();
    const SpinConfig& config = SpinConfig::Instance();
    // A second load that added to the first would leave six rewards here instead of three.
    EXPECT_EQ(config.finalBoxRewardConfigSet.rewardConfigList,
              (std::vector<RewardConfig>{RewardConfig(2, 150), RewardConfig(1, 0, 1800), RewardConfig(22, 0, 900)}));
    int total = 0;
    for (const auto& [slot, weight] : config.keyWeightDic) total += weight;
    EXPECT_EQ(total, 100);
    EXPECT_EQ(config.keyWeightDic.Size(), 8u);
    // The slots run from 1 to 8, and an id outside them answers no reward.
    EXPECT_FALSE(config.GetRewardConfigById(9));
}

}  // namespace
}  // namespace vr
