// The booster purchase window: its coin counter follows the player's coins while it is open, a purchase short of
// coins in an install without the coin store leaves the window, the coins and the dim as they were, and a purchase
// is paid and granted whole or not at all.
#include "app/GameMgr.h"
#include "app/items/ItemData.h"
#include "app/player/PlayerData.h"
#include "app/tables/BoardTables.h"
#include "board/level/LevelConfig.h"
#include "main/ItemBuyAlert.h"
#include "meta/daily/CoinStoreAlert.h"
#include "ui/AlertMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/DesignTables.h"
#include "support/FullDisk.h"
#include "support/TestApp.h"
#include "support/TestLog.h"

namespace vr {
namespace {

TEST(ItemBuyAlertTest, SpentCoinsShowOnTheWindowsCounterAtOnce) {
    test::TestApp app;
    test::LoadDesignTables(app);
    AlertMgr& mgr = *AlertMgr::Instance();
    PlayerData& player = PlayerData::Instance();
    player.SetCoinCount(1000);
    GameMgr::currShowCoinCount() = 1000;
    const std::string path{ItemBuyAlert::kPath};
    constexpr int kBomb = 22;
    mgr.ShowAlert(path,
                  OpenedAs<ItemBuyAlert>([](ItemBuyAlert& alert) { alert.Init(kBomb, false, false, false, {}, {}); }),
                  ItemBuyAlert::PreLoad(kBomb, LevelDifficultyType::Normal));
    ASSERT_TRUE(app.FramesUntil([&] { return mgr.GetAlert(path) != nullptr; }));
    app.Seconds(0.5);
    auto* window = mgr.GetAlert<ItemBuyAlert>(path);
    ASSERT_TRUE(window && window->coinBar && window->coinBar->coinCountText);
    EXPECT_EQ(window->coinBar->coinCountText->Text(), "1000");
    player.SetCoinCount(400);  // a fall tells the counters
    app.Frames(1);
    EXPECT_EQ(window->coinBar->coinCountText->Text(), "400");
}

TEST(ItemBuyAlertTest, ShortOfCoinsTheCoinStoreTakesTheWindowsPlaceAndNothingIsSpent) {
    test::TestApp app;
    test::LoadDesignTables(app);
    AlertMgr& mgr = *AlertMgr::Instance();
    PlayerData& player = PlayerData::Instance();
    constexpr int kBomb = 22;
    player.SetCoinCount(10);
    const int bombs = ItemData::Instance().GetItemInfo(kBomb).itemCount;
    const std::string path{ItemBuyAlert::kPath};
    auto level = std::make_shared<LevelConfig>();
    level->levelId = 12;
    mgr.ShowAlert(path, OpenedAs<ItemBuyAlert>([level](ItemBuyAlert& alert) {
                      alert.Init(kBomb, false, false, true, level, {});
                  }),
                  ItemBuyAlert::PreLoad(kBomb, LevelDifficultyType::Normal));
    ASSERT_TRUE(app.FramesUntil([&] { return mgr.GetAlert(path) != nullptr; }));
    auto* window = mgr.GetAlert<ItemBuyAlert>(path);
    ASSERT_TRUE(window);
    const size_t dims = mgr.blackBgStack.size();
    window->BuyItem();
    app.Seconds(0.5);
    EXPECT_FALSE(mgr.GetAlert(path));
    EXPECT_EQ(mgr.openNameList, std::vector<std::string>{std::string(CoinStoreAlert::kPath)});
    EXPECT_EQ(mgr.blackBgStack.size(), dims) << "the store takes the window's dim over";
    EXPECT_TRUE(GameMgr::isLinkCointStore());
    EXPECT_EQ(player.CoinCount(), 10);
    EXPECT_EQ(ItemData::Instance().GetItemInfo(kBomb).itemCount, bombs);
}

// A disk that fills partway through a purchase: from no room at all to room for all of it, the coins are taken and
// the pack granted together, or neither and the window stays open for another try.
TEST(ItemBuyAlertTest, APurchaseIsPaidAndGrantedWholeOrNotAtAll) {
    test::FullDisk disk;  // before the game, so that its store writes through the filling disk
    test::TestApp app;
    test::LoadDesignTables(app);
    AlertMgr& mgr = *AlertMgr::Instance();
    constexpr int kBomb = 22;
    // Read afresh each time: a failed write loads the save in memory again from the store.
    const auto coinCount = [] { return PlayerData::Instance().CoinCount(); };
    const auto bombCount = [] { return ItemData::Instance().GetItemInfo(kBomb).itemCount; };
    PlayerData::Instance().SetCoinCount(100000);
    const std::string path{ItemBuyAlert::kPath};
    int closes = 0;
    const auto open = [&] {
        mgr.ShowAlert(path, OpenedAs<ItemBuyAlert>([&closes](ItemBuyAlert& alert) {
                          alert.Init(kBomb, false, false, false, {}, [&closes] { ++closes; });
                      }),
                      ItemBuyAlert::PreLoad(kBomb, LevelDifficultyType::Normal));
        EXPECT_TRUE(app.FramesUntil([&] { return mgr.GetAlert(path) != nullptr; }));
        app.Seconds(0.5);
    };
    int refused = 0;
    for (int64_t room : {0, 100, 3000, 5000, 9000, 20000, -1}) {
        SCOPED_TRACE(room);
        if (!mgr.GetAlert(path)) open();
        auto* window = mgr.GetAlert<ItemBuyAlert>(path);
        ASSERT_TRUE(window && window->itemVo);
        const int32_t price = window->itemVo->CostNum, pack = window->itemVo->GetNum;
        const int32_t coins = coinCount(), held = bombCount(), closed = closes;
        disk.LeaveRoom(room);
        window->BuyItem();
        disk.LeaveRoom(-1);
        app.Seconds(0.5);
        const bool bought = coinCount() != coins;
        EXPECT_EQ(coinCount(), coins - (bought ? price : 0));
        EXPECT_EQ(bombCount(), held + (bought ? pack : 0));
        EXPECT_EQ(closes, closed + (bought ? 1 : 0));
        EXPECT_EQ(mgr.GetAlert(path) == nullptr, bought) << "only a purchase that went through closes the window";
        if (room == -1) {
            EXPECT_TRUE(bought) << "with room on the disk the purchase goes through";
        }
        refused += bought ? 0 : 1;
    }
    EXPECT_GT(refused, 0);
    test::ExpectLoggedErrors({"could not be written", "disk is full"});
}

}  // namespace
}  // namespace vr
