/*
 * Follows rewards from their text form through merging, granting, spending and saving. RewardU
 * pays a parsed set into the player, item, module and merge data, and RewardMgr keeps rewards
 * pending until they are picked. The tests then reload, kill a real process or fill the disk to
 * see that a grant is kept whole and paid once. Other tests cover number limits, price refusals,
 * economy events and the item catalogue.
 */
#include "SaveFixture.h"

#include "app/items/ItemData.h"
#include "app/items/ItemMgr.h"
#include "app/items/RewardConfig.h"
#include "app/items/RewardMgr.h"
#include "app/items/RewardU.h"
#include "app/modules/ModuleData.h"
#include "app/player/PlayerData.h"
#include "app/save/DataMgr.h"
#include "app/save/ServerData.h"
#include "app/tables/BoardTables.h"
#include "core/ObserverMgr.h"
#include "debug/DebugData.h"
#include "meta/merge/MergeData.h"
#include "support/EventCounter.h"
#include "support/FullDisk.h"
#include "support/TestLog.h"

#include <spawn.h>
#include <sys/wait.h>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <limits>

namespace vr {
namespace {

class RewardTest : public test::GameDataFixture {
protected:
    PlayerData& P() { return PlayerData::Instance(); }
    // Gives a reference into the live item data, so tests can set a count or an end time directly,
    // without the grant and cost rules.
    ItemInfo& Item(int32_t id) { return ItemData::Instance().GetItemInfo(id); }
};

TEST(RewardConfigTest, ReadsRewardTexts) {
    using R = RewardConfig;
    struct Case {
        const char* text;
        std::vector<R> rewards;
    };
    // The fields are item, count, seconds and weight, and bars part the rewards. A lone item
    // without a count is dropped, and so is an empty part after a bar. Seconds are kept only when
    // the count is 0, so 21_1_3600 is one plain item. An item that is no number becomes 0, and
    // repeated items stay separate here.
    for (const auto& [text, rewards] : std::vector<Case>{
             {"", {}},
             {"2", {}},
             {"2_100|", {R(2, 100)}},
             {"21_1_3600", {R(21, 1)}},
             {"21_0_3600", {R(21, 0, 3600)}},
             {"21_1_0_5", {R(21, 1, 0, 5)}},
             {"21_1_3600_5", {R(21, 1, 0, 5)}},
             {"x_5", {R(0, 5)}},
             {"2_100|2_50", {R(2, 100), R(2, 50)}},
             {"1_0_1800|23_1", {R(1, 0, 1800), R(23, 1)}},
         })
        EXPECT_EQ(RewardConfigSet::Create(text).rewardConfigList, rewards) << text;
}

TEST(RewardConfigTest, MergesByItemAndSplitsTimedCountsForShowing) {
    auto set = RewardConfigSet::Create("2_100|2_50");
    // A set made from text keeps both entries until it is merged, while one made from a list, as
    // below, is merged at once.
    set.MergeDuplicate(false);
    EXPECT_EQ(set.rewardConfigList, std::vector<RewardConfig>{RewardConfig(2, 150)});
    EXPECT_EQ(RewardConfigSet::Create({RewardConfig(2, 100), RewardConfig(2, 50)}).rewardConfigList,
              std::vector<RewardConfig>{RewardConfig(2, 150)});
    RewardConfigSet timed;
    timed.MeregeRewardConfigSet(RewardConfigSet::Create({RewardConfig(21, 2, 3600)}), true);
    // An entry with both a count and a time becomes two, the timed one first.
    EXPECT_EQ(timed.rewardConfigList, (std::vector<RewardConfig>{RewardConfig(21, 0, 3600), RewardConfig(21, 2, 0)}));
}

TEST_F(RewardTest, WeightedDrawsOnlyWeightedEntries) {
    // With no weight on either entry there is nothing to draw, and the result is empty. Callers
    // have to check it before use.
    EXPECT_FALSE(RewardConfigSet::Create("21_1|22_1").RandomRewardConfig());
    auto one = RewardConfigSet::Create("21_1|22_1_0_4");
    for (int i = 0; i < 10; ++i) EXPECT_EQ(one.RandomRewardConfig()->itemId, 22);
}

TEST_F(RewardTest, AGrantedRewardTextSurvivesAKill) {
    test::EventCounter changes;
    ObserverMgr::Add("Item_Change", &changes, &test::EventCounter::On);
    RewardU::PickReward(RewardConfigSet::Create("2_100|1_0_1800|23_1"), "LevelSuccess");
    // One change is announced for each of the three rewards, not one for the whole set.
    EXPECT_EQ(changes.calls, 3);
    ObserverMgr::Remove("Item_Change", &changes, &test::EventCounter::On);
    Reload();
    EXPECT_EQ(P().CoinCount(), 100);
    // The text gives seconds and the end time is in milliseconds: 1800 becomes 1,800,000.
    EXPECT_EQ(P().LifeEndlessEndTime(), kStart + 1'800'000);
    EXPECT_EQ(Item(23).itemCount, 1);
}

TEST_F(RewardTest, CountsBeyondTheirRangeStopAtItsEnd) {
    // A reward text may hold any number; a sum past the range must not wrap round to a debt.
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
    // Two times 2,000,000,000 is 4,000,000,000, past the largest int32 of 2,147,483,647, where the
    // sum stops. Coins reach that end both by merging and by granting, and item 23 reaches it over
    // two grants. The lowest int32 taken as lives ends at 0, not below.
    auto rewards = RewardConfigSet::Create("2_2000000000|2_2000000000|23_2000000000|1_-2147483648");
    auto merged = rewards;
    merged.MergeDuplicate(false);
    EXPECT_EQ(merged.rewardConfigList.front(), RewardConfig(2, kMost));
    RewardU::PickReward(rewards, "LevelSuccess");
    RewardU::PickReward(RewardConfigSet::Create("23_2000000000|41_2000000000|41_2000000000"), "LevelSuccess");
    Reload();
    EXPECT_EQ(P().CoinCount(), kMost);
    EXPECT_EQ(Item(23).itemCount, kMost);
    EXPECT_EQ(P().LifeCount(), 0);
    EXPECT_EQ(MergeData::Instance().MergeItemNum, kMost);
    // A negative price gives coins back, and that way in has to stop at the same end.
    RewardU::CostItem(2, -2'000'000'000, "Refund");
    EXPECT_EQ(P().CoinCount(), kMost);
}

TEST_F(RewardTest, TimedRewardsOverAnEndAtTheEndOfTimeStayThere) {
    // A cloud copy from another install may hold any end time; adding to one must not wrap it into the past.
    constexpr int64_t kLast = std::numeric_limits<int64_t>::max();
    P().SetLifeEndlessEndTime(kLast - 1000);
    ModuleData::Instance().LevelDoubleRewardEndTime = kLast - 1000;
    Item(21).endlessEndTime = kLast - 1000;
    // Only 1000 milliseconds are left before the last int64, and even the shortest reward, 60
    // seconds, adds 60,000. The three ends live in three different records, so each needs its own
    // check.
    RewardU::PickReward(RewardConfigSet::Create("1_0_1800|31_0_900|21_0_60"), "LevelSuccess");
    Reload();
    EXPECT_EQ(P().LifeEndlessEndTime(), kLast);
    EXPECT_EQ(ModuleData::Instance().LevelDoubleRewardEndTime, kLast);
    EXPECT_EQ(Item(21).endlessEndTime, kLast);
}

// Run by the test below in a process of its own, which it kills the moment the grant returns.
TEST_F(RewardTest, GrantThenDieChild) {
    const char* target = std::getenv("VELVETROW_GRANT_CHILD_DIR");
    // In an ordinary run the variable is not set and the test is skipped, so the kill below cannot
    // end the whole test program.
    if (!target) GTEST_SKIP() << "runs only as the child of AGrantSurvivesTheProcessBeingKilledRightAfterIt";
    // The fixture's own game goes first, as the child works on the save in the parent's folder
    // instead.
    Kill();
    auto child = KeyValueStore::Open(std::string(target) + "/save.db");
    SaveState childSave(*child);
    ScopedSaveState installed(childSave);
    core = std::make_unique<CoreState>(clock, clock, 1);
    CoreState::Install(core.get());
    // The registration precedes the load, and both run on the child's store installed above.
    ServerData::RegisterData();
    DataMgr::LoadAll_FromLocal();
    RewardU::PickReward(RewardConfigSet::Create("2_100|1_0_1800|23_1"), "LevelSuccess");
    // SIGKILL cannot be caught, so no destructor or late write runs. What survives is what
    // PickReward had handed to the store before it returned.
    raise(SIGKILL);
}

TEST_F(RewardTest, AGrantSurvivesTheProcessBeingKilledRightAfterIt) {
    // The fixture's game is ended before the child opens the same save.db, and is started again
    // only once the child is dead.
    Kill();
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=RewardTest.GrantThenDieChild";
    std::string env = "VELVETROW_GRANT_CHILD_DIR=" + folder.path();
    // The arrays point into the strings above, which therefore have to outlive the spawn.
    char* argv[] = {self.data(), filter.data(), nullptr};
    // This is the child's whole environment, so it inherits no test settings from the parent.
    char* envp[] = {env.data(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, envp), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that skipped or failed its test would exit normally. Only death by this signal shows
    // that it got as far as the end of the grant.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    Start();
    Load();
    EXPECT_EQ(P().CoinCount(), 100);
    EXPECT_EQ(P().LifeEndlessEndTime(), kStart + 1'800'000);
    EXPECT_EQ(Item(23).itemCount, 1);
}

TEST_F(RewardTest, SpendingCoinsShowsTheDrop) {
    P().SetCoinCount(100);
    test::EventCounter shown;
    ObserverMgr::Add_WithArray("Coin_ShowChange", &shown, &test::EventCounter::OnArray);
    RewardU::CostItem(2, 30, "LifeStore");
    ObserverMgr::Remove_WithArray("Coin_ShowChange", &shown, &test::EventCounter::OnArray);
    // One cost of 30 is one drop, so the display is told once.
    EXPECT_EQ(shown.calls, 1);
    EXPECT_EQ(P().CoinCount(), 70);
}

// Callers check the purse before a price is taken; one that slips past is refused, never left as a debt.
TEST_F(RewardTest, APriceBeyondTheCoinsOrStarsHeldIsRefusedAndTakesNothing) {
    // Both purses hold 30 and are asked for 31. The refusal returns false, logs an error and
    // leaves the whole 30; it does not take what is there.
    test::ExpectLoggedErrors({"cannot take 31 of item 2", "cannot take 31 of item 3"});
    P().SetCoinCount(30);
    P().SetStarCount(30);
    EXPECT_FALSE(RewardU::CostItem(2, 31, "ItemBuy"));
    EXPECT_FALSE(RewardU::CostItem(3, 31, "Dress"));
    EXPECT_EQ(P().CoinCount(), 30);
    EXPECT_EQ(P().StarCount(), 30);
    EXPECT_TRUE(RewardU::CostItem(3, 30, "Dress")) << "exactly the price leaves none";
    EXPECT_EQ(P().StarCount(), 0);
}

TEST_F(RewardTest, LivesGoPastTheCapAndItem33SetsThemToEight) {
    // A new player has 5 lives, so one more goes past the usual full count.
    RewardU::PickReward(1, 1, "Skip");
    EXPECT_EQ(P().LifeCount(), 6);
    // Item 33 sets the lives and does not add to them: 10 comes down to 8 and 2 goes up to it,
    // though the count given is 1.
    for (int32_t before : {10, 2}) {
        P().SetLifeCount(before);
        RewardU::PickReward(33, 1, "BattlePass");
        EXPECT_EQ(P().LifeCount(), 8) << before;
    }
}

TEST_F(RewardTest, TimedBoostersAddUpFromNow) {
    RewardU::PickReward(21, 0, 3600, "Spin");
    // The first hour runs from now and the second is added to its end, giving two hours in all.
    RewardU::PickReward(21, 0, 3600, "Spin");
    EXPECT_EQ(Item(21).endlessEndTime, kStart + 2 * 3'600'000);
    clock.SetEpochMs(kStart + 2 * 3'600'000);
    // A booster is already over at its exact end time, unlike unlimited lives, which still hold at
    // theirs.
    EXPECT_FALSE(Item(21).IsInEndlessTime());
}

TEST_F(RewardTest, DoubleRewardTimeIsStoredAtTheGrant) {
    RewardU::PickReward(31, 0, 600, "Shop");
    // Nothing but the grant has asked for a save before this reload.
    Reload();
    EXPECT_EQ(ModuleData::Instance().LevelDoubleRewardEndTime, kStart + 600'000);
}

TEST_F(RewardTest, CostsStopAtZeroAndNotAtAllUnderTheDebugSwitch) {
    Item(13).itemCount = 3;
    // Plain items behave differently from coins and stars: a cost of 5 with 3 held is taken as far
    // as it goes and leaves 0.
    RewardU::CostItem(13, 5, "InLevel");
    EXPECT_EQ(Item(13).itemCount, 0);
    Item(13).itemCount = 3;
    DebugData::Instance().ItemDoNotCost = true;
    RewardU::CostItem(13, 1, "InLevel");
    EXPECT_EQ(Item(13).itemCount, 3);
}

TEST(RewardEventsTest, EconomyEventsNameSourceItemAndCount) {
    using E = EconomyEvent;
    EXPECT_EQ(RewardU::GrantEvents(2, 0, "Spin"), (std::vector<E>{E{"QM_Economy_CoinGet2", "Spin_0"}}));
    // The event text joins source, item name and count. Item 24 has no name, which leaves two
    // underscores in a row; item 11 below has one. Coins have no name part and are reported even
    // at 0.
    EXPECT_EQ(RewardU::GrantEvents(24, 2, "Spin"), (std::vector<E>{E{"QM_Economy_ItemGet2", "Spin__2"}}));
    EXPECT_TRUE(RewardU::GrantEvents(21, 0, "Spin").empty());
    // The source decides here: coins granted as Skip are not reported.
    EXPECT_TRUE(RewardU::GrantEvents(2, 5, "Skip").empty());
    EXPECT_TRUE(RewardU::GrantEvents(25, 5, "Spin").empty());
    EXPECT_EQ(RewardU::CostEvents(11, 1, "InLevel"),
              (std::vector<E>{E{"QM_Economy_ItemCost2", "InLevel_ItemHammer_1"}}));
}

TEST(ItemCatalogueTest, FixedRulesOfTheCatalogue) {
    // The item table is shared by the whole process, so it is emptied before these rows are read
    // and again at the end.
    ItemExcel::Instance().Clear();
    ItemExcel::Instance().Read(
        "25^3^n^d^Icon_SuperColor^0^0^0^0^0^0\n32^4^n^d^Icon_Moves2^0^0^0^0^0^0\n"
        "77^4^n^d^Icon_Box^0^0^0^0^0^0\n");
    EXPECT_EQ(ItemU::GetItemName(24), "");
    // These unlock rules do not come from the table, which holds only rows 25, 32 and 77.
    EXPECT_EQ(ItemMgr::GetLevelIdByUnlockItemId(21), 99999);
    EXPECT_EQ(ItemMgr::GetLevelIdByUnlockItemId(13), 15);
    EXPECT_EQ(ItemMgr::GetItemIdByUnlockLevelId(8), 0);
    EXPECT_EQ(ItemMgr::GetItemIdByUnlockLevelId(19), 14);
    EXPECT_EQ(ItemMgr::GetItemSpriteLoadPath(32, false).second, "IconBig_Icon_Moves2");
    EXPECT_EQ(ItemMgr::GetItemSpriteLoadPath(25, true).second, "Icon_SuperColor");
    // A row the catalogue has no picture for, and an id without a row, which is an error.
    EXPECT_EQ(ItemMgr::GetItemSpriteName(77), "NoDefine");
    test::ExpectLoggedErrors({"Unknown itemId:99"});
    EXPECT_EQ(ItemMgr::GetItemVo(99), nullptr);
    EXPECT_EQ(ItemMgr::GetItemVo(32)->ItemIcon, "Icon_Moves2");
    // An id without a row gives a null row above, yet its sprite name is still a usable text, the
    // same as for row 77.
    EXPECT_EQ(ItemMgr::GetItemSpriteName(99), "NoDefine");
    ItemExcel::Instance().Clear();
}

TEST_F(RewardTest, PendingRewardsJoinSurviveAKillAndAreGrantedOnce) {
    RewardMgr::Instance().AddCacheRewards(ModuleType::StageReward, "2_10");
    RewardMgr::Instance().AddCacheRewards(ModuleType::StageReward, "2_5|23_1");
    Reload();
    // The two texts are joined with a bar and not merged, under key 102 for this module. Item 2
    // stands in it twice, and picking pays 10 + 5 = 15.
    EXPECT_EQ(RewardMgr::Instance().cacheRewardDic.at(102).rewardStr, "2_10|2_5|23_1");
    EXPECT_TRUE(RewardMgr::Instance().PickCacheRewards(ModuleType::StageReward));
    EXPECT_FALSE(RewardMgr::Instance().PickCacheRewards(ModuleType::StageReward));
    Reload();
    EXPECT_EQ(P().CoinCount(), 15);
    EXPECT_EQ(Item(23).itemCount, 1);
    // Picking must also have stored that nothing is pending any more, or this launch would pay the
    // same rewards again.
    EXPECT_FALSE(RewardMgr::Instance().PickCacheRewards(ModuleType::StageReward));
}

TEST_F(RewardTest, AGrantTheDiskCannotHoldIsWholeOrAbsentAfterAKill) {
    test::FullDisk disk;
    Reload();  // the store now writes through the filling disk
    // From no room at all, through a grant cut off partway, to room enough for all of it.
    for (int64_t room : {0, 100, 3000, 5000, 9000, 20000, 100000}) {
        SCOPED_TRACE(room);
        // The limit is lifted first, so that the pending reward is stored for certain and only the
        // grant meets the full disk.
        disk.LeaveRoom(-1);
        RewardMgr::Instance().AddCacheRewards(ModuleType::StageReward, "2_100|23_2");
        int32_t coins = P().CoinCount(), items = Item(23).itemCount;
        disk.LeaveRoom(room);
        bool granted = RewardMgr::Instance().PickCacheRewards(ModuleType::StageReward);
        // Memory is never ahead of the disk: a grant that failed left the reward pending and nothing paid.
        EXPECT_EQ(P().CoinCount(), coins + (granted ? 100 : 0));
        EXPECT_EQ(RewardMgr::Instance().cacheRewardDic.contains(102), !granted);
        // The disk comes back and later writes go through one key at a time, then the game is killed.
        disk.LeaveRoom(-1);
        // If a failed grant had left coins or items in memory, these writes would carry part of it
        // to the disk, and the checks after the reload would find it.
        RewardMgr::Instance().AddCacheRewards(ModuleType::BattlePass, "2_1");
        P().SetLifeCount(P().LifeCount());
        Reload();
        EXPECT_EQ(P().CoinCount(), coins + (granted ? 100 : 0));
        EXPECT_EQ(Item(23).itemCount, items + (granted ? 2 : 0));
        EXPECT_EQ(RewardMgr::Instance().cacheRewardDic.contains(102), !granted);
        // Clears what is still pending, including the battle pass reward just added, so that the
        // next round starts with none.
        RewardMgr::Instance().cacheRewardDic.clear();
        RewardMgr::Instance().SaveData();
    }
    test::ExpectLoggedErrors({"could not be written", "disk is full"});
    // The store writes through the disk declared in this test, so the game has to end before that
    // object goes away.
    Kill();
}

}  // namespace
}  // namespace vr
