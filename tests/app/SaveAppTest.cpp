#include "app/App.h"
#include "app/items/ItemData.h"
#include "app/items/RewardConfig.h"
#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "app/save/DataMgr.h"
#include "app/save/PrefsU.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vr {
namespace {

// A game on a data folder that outlives it, so that a second game starts from what the first one left on disk.
std::unique_ptr<App> StartGame(const test::TempFolder& folder) {
    AppOptions options;
    options.program = std::filesystem::read_symlink("/proc/self/exe");
    options.dataDir = folder.path();
    options.headless = true;
    options.size = {270, 480};
    options.seed = 1;
    std::string error;
    auto app = App::Create(options, error);
    if (!app) ADD_FAILURE() << error;
    return app;
}

TEST(SaveAppTest, AFirstLaunchStoresANewPlayerAndAKilledGameKeepsItsGrants) {
    test::TempFolder folder;
    {
        auto game = StartGame(folder);
        ASSERT_TRUE(game);
        game->Frame(1.0f / 60);
        EXPECT_TRUE(DataMgr::IsLoadDataFinish());
        EXPECT_EQ(PlayerData::Instance().LifeCount(), 5);
        EXPECT_EQ(PlayerData::Instance().StarCount(), 1);
        for (const auto& key : DataMgr::BlockKeys()) EXPECT_TRUE(PrefsU::HasKey(key)) << key;
        RewardU::PickReward(RewardConfigSet::Create("2_100|1_0_1800|23_1"), "LevelSuccess");
    }
    auto game = StartGame(folder);
    ASSERT_TRUE(game);
    EXPECT_FALSE(PlayerData::Instance().IsFirstOpen());
    EXPECT_EQ(PlayerData::Instance().CoinCount(), 100);
    EXPECT_GT(PlayerData::Instance().LifeEndlessEndTime(), 0);
    EXPECT_EQ(ItemData::Instance().GetItemInfo(23).itemCount, 1);
}

}  // namespace
}  // namespace vr
