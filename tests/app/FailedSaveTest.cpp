// A save that fails in play is told: a disk that fills up while the game runs opens the "Progress Can't Be Saved"
// dialog once until a write works again, the game goes on from the save as the disk holds it, and no part of a failed
// change reaches the disk.
#include "app/items/OwedRewards.h"
#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "app/save/DBU.h"
#include "app/save/SaveState.h"
#include "app/text/TextU.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/Label.h"
#include "ui/AlertMgr.h"
#include "ui/dialogs/CommonDialogs.h"

#include <gtest/gtest.h>

#include "support/FullDisk.h"
#include "support/TestApp.h"
#include "support/TestLog.h"

namespace vr {
namespace {

const std::string kDialog(CommonAlert::kPath);

struct FailedSaveTest : testing::Test {
    test::FullDisk disk;  // made first, so that the game's store writes through it, and closed last
    test::TestApp app;
    AlertMgr& alerts = *AlertMgr::Instance();
    int opened = 0;

    void SetUp() override {
        alerts.gates.onAlertOpen = [this, before = alerts.gates.onAlertOpen](const std::string& name) {
            opened += name == "CommonAlert" ? 1 : 0;
            if (before) before(name);
        };
    }
    // The dialogs opened over the next frames; the one open is closed, as the player would.
    int Told() {
        app.Seconds(0.5);
        if (auto* dialog = static_cast<CommonAlert*>(alerts.GetAlert(kDialog))) {
            EXPECT_EQ(dialog->txtTitle->text, TextU::GetText("2003040"));
            EXPECT_EQ(dialog->txtDescript->text, TextU::GetText("2003042"));  // the disk is full
            dialog->OnCloseBtn();
            app.Seconds(0.5);
        }
        return std::exchange(opened, 0);
    }
    // A won level's change: the next level and the coins it owes.
    static bool Win() {
        PlayerData& player = PlayerData::Instance();
        SaveBatch batch;
        player.SetMaxUnlockLevelId(player.MaxUnlockLevelId() + 1);
        OwedRewards::Owe("LevelCoins", RewardConfigSet::Create("2_19"), "LevelSuccess");
        return batch.Commit();
    }
    static int32_t StoredLevel() { return static_cast<int32_t>(SaveState::Current().Store().GetInt("A_MaxLevelId")); }
};

TEST_F(FailedSaveTest, IsToldOnceUntilTheDiskComesBackAndWritesNoPartOfAChange) {
    test::ExpectLoggedErrors({"could not be written", "disk is full"});
    app.Frames(2);
    const int32_t level = PlayerData::Instance().MaxUnlockLevelId(), coins = PlayerData::Instance().CoinCount();
    ASSERT_EQ(Told(), 0);

    disk.LeaveRoom(0);
    EXPECT_FALSE(Win());
    // Memory is the disk's again: the level is not won, and nothing is owed for it.
    EXPECT_EQ(PlayerData::Instance().MaxUnlockLevelId(), level);
    EXPECT_FALSE(OwedRewards::IsOwed("LevelCoins"));
    EXPECT_EQ(Told(), 1);

    // While the disk stays full, neither a grant nor a single write tells again; the game plays on.
    EXPECT_FALSE(RewardU::PickReward(2, 100, "LevelSuccess"));
    PlayerData::Instance().SetLifeCount(3);
    app.Seconds(2);
    EXPECT_EQ(Told(), 0);
    EXPECT_EQ(PlayerData::Instance().CoinCount(), coins);
    EXPECT_EQ(StoredLevel(), level);

    // The disk comes back: a write works, and a later failure is told again.
    disk.LeaveRoom(-1);
    ASSERT_TRUE(Win());
    EXPECT_EQ(Told(), 0);
    disk.LeaveRoom(0);
    EXPECT_FALSE(OwedRewards::Pay("LevelCoins"));
    EXPECT_EQ(Told(), 1);
    EXPECT_EQ(PlayerData::Instance().CoinCount(), coins);
    EXPECT_TRUE(OwedRewards::IsOwed("LevelCoins"));  // still owed, for the next launch
    EXPECT_EQ(StoredLevel(), level + 1);
    disk.LeaveRoom(-1);
}

}  // namespace
}  // namespace vr
