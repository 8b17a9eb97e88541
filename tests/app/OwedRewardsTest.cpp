// Rewards owed by a saved record and paid when shown: once, whether the game is killed before the showing (the next
// launch pays) or the disk fills up in the middle of either write.
#include "SaveFixture.h"

#include "app/items/ItemData.h"
#include "app/items/OwedRewards.h"
#include "app/player/PlayerData.h"
#include "app/save/DBU.h"
#include "app/save/DataMgr.h"
#include "app/save/PrefsU.h"
#include "app/save/ServerData.h"
#include "support/FullDisk.h"
#include "support/TestLog.h"

#include <algorithm>

namespace vr {
namespace {

class OwedRewardsTest : public test::GameDataFixture {
protected:
    PlayerData& P() { return PlayerData::Instance(); }
    static RewardConfigSet Set(std::string_view text) { return RewardConfigSet::Create(text); }

    // A record and its debt as one change, as a won level writes them: the next level and its coins.
    bool Win(int32_t coins) {
        SaveBatch batch;
        P().SetMaxUnlockLevelId(P().MaxUnlockLevelId() + 1);
        OwedRewards::Owe("LevelCoins", Set("2_" + std::to_string(coins)), "LevelSuccess");
        return batch.Commit();
    }
};

TEST_F(OwedRewardsTest, ADebtAddsUpAndIsPaidOnceWithWhatTheShowingAdds) {
    const int32_t coins = P().CoinCount();
    OwedRewards::Owe("Pass", Set("2_10|23_1"), "BattlePass");
    OwedRewards::Owe("Pass", Set("2_5"), "BattlePass");
    EXPECT_EQ(OwedRewards::Owed("Pass").rewardConfigList, Set("2_15|23_1").rewardConfigList);
    EXPECT_EQ(P().CoinCount(), coins);  // owed is not paid

    EXPECT_TRUE(OwedRewards::Pay("Pass", Set("2_3")));
    EXPECT_EQ(P().CoinCount(), coins + 18);
    EXPECT_EQ(ItemData::Instance().GetItemInfo(23).itemCount, 1);
    EXPECT_FALSE(OwedRewards::IsOwed("Pass"));
    // Paid once; and what a showing adds rides on a debt: with none, nothing is paid at all.
    EXPECT_FALSE(OwedRewards::Pay("Pass", Set("2_3")));
    EXPECT_FALSE(OwedRewards::Pay("Never", Set("2_3")));
    EXPECT_EQ(P().CoinCount(), coins + 18);
    // Nothing owed leaves no key behind.
    EXPECT_FALSE(PrefsU::HasKey(OwedRewards::kKey));
}

TEST_F(OwedRewardsTest, ALaunchPaysWhatAKilledGameOwedOnceAndSaysSo) {
    const int32_t coins = P().CoinCount();
    ASSERT_TRUE(Win(19));
    OwedRewards::Owe("Pass", Set("23_2"), "BattlePass");
    Reload();  // killed before the rewards were shown
    EXPECT_EQ(OwedRewards::PayLeftOver(), (std::vector<std::string>{"LevelCoins", "Pass"}));
    const auto logged = test::LoggedMessages();
    EXPECT_TRUE(std::ranges::any_of(logged, [](const std::string& line) {
        return line.find("LevelCoins was owed 19x2") != std::string::npos && line.find("paid now") != std::string::npos;
    }));
    Reload();
    EXPECT_TRUE(OwedRewards::PayLeftOver().empty());
    EXPECT_EQ(P().CoinCount(), coins + 19);
    EXPECT_EQ(ItemData::Instance().GetItemInfo(23).itemCount, 2);
}

// From no room at all, through a change cut off partway, to room enough: after a kill and the launch that pays,
// the level is either not won, or won with all its coins, never more.
TEST_F(OwedRewardsTest, ARecordAndItsDebtThatTheDiskCutsOffAreBothOrNeitherAndPaidOnce) {
    test::FullDisk disk;
    Reload();  // the store now writes through the filling disk
    for (int64_t room : {0, 100, 3000, 5000, 9000, 20000, 100000}) {
        SCOPED_TRACE(room);
        const int32_t level = P().MaxUnlockLevelId(), coins = P().CoinCount();
        disk.LeaveRoom(room);
        const bool won = Win(19);
        // The failed change is gone from memory too, so nothing later can write a part of it.
        EXPECT_EQ(P().MaxUnlockLevelId(), level + (won ? 1 : 0));
        EXPECT_EQ(OwedRewards::IsOwed("LevelCoins"), won);
        // The disk comes back; the payment is cut off in turn.
        disk.LeaveRoom(-1);
        P().SetLifeCount(P().LifeCount());
        disk.LeaveRoom(room);
        const bool paid = OwedRewards::Pay("LevelCoins", Set("2_3"));
        EXPECT_EQ(OwedRewards::IsOwed("LevelCoins"), won && !paid);
        disk.LeaveRoom(-1);
        Reload();
        OwedRewards::PayLeftOver();
        Reload();
        EXPECT_EQ(P().MaxUnlockLevelId(), level + (won ? 1 : 0));
        // A payment that failed leaves the debt, which the launch pays without the showing's own 3.
        EXPECT_EQ(P().CoinCount(), coins + (won ? (paid ? 22 : 19) : 0));
        EXPECT_FALSE(OwedRewards::IsOwed("LevelCoins"));
    }
    test::ExpectLoggedErrors({"could not be written", "disk is full"});
    Kill();
}

}  // namespace
}  // namespace vr
