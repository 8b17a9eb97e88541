// The booster purchase window: its coin counter follows the player's coins while it is open, and a purchase short of
// coins in an install without the coin store leaves the window, the coins and the dim as they were.
#include "app/GameMgr.h"
#include "app/items/ItemData.h"
#include "app/player/PlayerData.h"
#include "board/level/LevelConfig.h"
#include "main/ItemBuyAlert.h"
#include "ui/AlertMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/DesignTables.h"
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

TEST(ItemBuyAlertTest, ShortOfCoinsWithoutTheCoinStoreTheWindowStaysAndNothingIsSpent) {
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
    EXPECT_EQ(mgr.GetAlert(path), window);
    EXPECT_EQ(mgr.openNameList, std::vector<std::string>{path}) << "neither the store nor the start window opened";
    EXPECT_EQ(mgr.blackBgStack.size(), dims);
    EXPECT_EQ(player.CoinCount(), 10);
    EXPECT_EQ(ItemData::Instance().GetItemInfo(kBomb).itemCount, bombs);
    bool said = false;
    for (const std::string& line : test::LoggedMessages()) said |= line.find("coin store") != std::string::npos;
    EXPECT_TRUE(said);
}

}  // namespace
}  // namespace vr
