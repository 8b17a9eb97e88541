// The booster purchase window's coin counter follows the player's coins while the window is open.
#include "app/GameMgr.h"
#include "app/player/PlayerData.h"
#include "main/ItemBuyAlert.h"
#include "ui/AlertMgr.h"

#include <gtest/gtest.h>

#include <string>

#include "support/DesignTables.h"
#include "support/TestApp.h"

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

}  // namespace
}  // namespace vr
