// Deleting the account: three steps, each a new window under the one dim; cancelling deletes nothing; the last
// step erases the cloud document and the device save before the game quits, writes nothing after, and the next
// launch on the same folder is a first launch.
#include "app/player/PlayerData.h"
#include "app/save/PrefsDB.h"
#include "app/save/PrefsU.h"
#include "backends/LocalCloudStore.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "services/CloudMgr.h"
#include "services/setting/DeleteAccountAlert.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "support/TempFolder.h"
#include "support/TestApp.h"

namespace vr {
namespace {

// Both folders belong to the fixture and so outlive each TestApp: a second launch in one test
// finds the cloud file the first one left and, given the same save folder, its device save.
// GoogleTest builds a new fixture for each test, so no two tests share them.
class DeleteAccountTest : public ::testing::Test {
protected:
    std::unique_ptr<test::TestApp> Launch(const std::string& dataDir = {}) {
        auto app =
            std::make_unique<test::TestApp>(glm::ivec2{540, 960}, std::vector<std::pair<std::string, std::string>>{},
                                            dataDir, cloud.path() + "/cloud.db");
        // A test may look for the player's cloud document right after this, so the store first
        // finishes its work, and the frames let the game take the answers.
        app->Get().Cloud().WaitIdle();
        app->Frames(3);
        return app;
    }
    // The wait's result is dropped and the window is looked up again after the extra half second,
    // so one that never came gives null; callers assert on the pointer before using it.
    DeleteAccountAlert* Step(test::TestApp& app) {
        const std::string path(DeleteAccountAlert::kPath);
        app.FramesUntil([&] { return AlertMgr::Instance()->GetAlert<DeleteAccountAlert>(path) != nullptr; });
        app.Seconds(0.5);
        return AlertMgr::Instance()->GetAlert<DeleteAccountAlert>(path);
    }
    // A null node counts as not shown, and so does one under an inactive parent.
    static bool Shown(const Ref<Node>& node) { return node && node->ActiveInHierarchy(); }
    static std::optional<Json> Doc(test::TestApp& app, const std::string& id) {
        return app.CloudDoc(CloudMgr::DBDataPath(), id);
    }

    test::TempFolder data;
    test::TempFolder cloud;
};

TEST_F(DeleteAccountTest, TwoWarningsThenTheFinalStepAndCancelDeletesNothing) {
    auto app = Launch();
    AlertMgr::Instance()->ShowAlert(std::string(DeleteAccountAlert::kPath), AlertOpenAnim::Play, AlertDim::Own);
    DeleteAccountAlert* step = Step(*app);
    ASSERT_NE(step, nullptr);
    // Opened by its path alone, the window is told its step here.
    step->Init(0);
    for (int expected : {0, 1, 2}) {
        ASSERT_NE(step, nullptr) << expected;
        EXPECT_EQ(step->curStep, expected);
        EXPECT_EQ(Shown(step->bigRedBtn), expected == 2);
        EXPECT_EQ(Shown(step->accountIcon), expected == 2);
        EXPECT_EQ(Shown(step->smallRedBtn), expected != 2);
        EXPECT_EQ(Shown(step->smallGreenBtn), expected != 2);
        if (expected == 2) break;
        step->OnNextStep();
        // The next step is another window under the same path, so time passes before the lookup,
        // and the old pointer is not used again.
        app->Seconds(0.3);
        step = Step(*app);
    }
    ASSERT_NE(step, nullptr);
    const std::string account = PlayerData::Instance().AccountId();
    step->OnCloseBtn();
    app->Seconds(1);
    EXPECT_EQ(AlertMgr::Instance()->GetAlert(std::string(DeleteAccountAlert::kPath)), nullptr);
    EXPECT_TRUE(AlertMgr::Instance()->blackBgStack.empty()) << "cancelling lifts the family's dim";
    EXPECT_FALSE(app->GetEngine().QuitRequested());
    EXPECT_TRUE(Doc(*app, account)) << "nothing was deleted";
    EXPECT_EQ(PrefsU::GetString("AccountId"), account);
}

TEST_F(DeleteAccountTest, TheDeletionErasesBothCopiesQuitsAndTheNextLaunchIsAFirstLaunch) {
    std::string account;
    {
        auto app = Launch(data.path());
        // Level 9 and sound off differ from a first launch's 0 and on, so a value that outlived
        // the deletion would show at the end.
        PlayerData::Instance().SetMaxUnlockLevelId(9);
        PlayerData::Instance().SetCoinCount(500);
        PrefsDB::SetIsSoundOn(false);
        account = PlayerData::Instance().AccountId();
        // Without this, the check after the deletion would also pass for a document never written.
        ASSERT_TRUE(Doc(*app, account));
        DeleteAccountAlert::Open(2);
        DeleteAccountAlert* last = Step(*app);
        ASSERT_NE(last, nullptr);
        last->OnDeleteAccount();
        ASSERT_TRUE(app->FramesUntil([&] { return app->GetEngine().QuitRequested(); }));
        EXPECT_FALSE(Doc(*app, account)) << "the cloud document is gone";
        EXPECT_FALSE(PrefsU::HasKey("AccountId"));
        // Whatever runs on the way out writes nothing.
        PlayerData::Instance().SetCoinCount(7);
        // The whole save was erased, so the key could only be back if the setter above had written
        // it.
        EXPECT_FALSE(PrefsU::HasKey("B_CoinCount"));
    }
    auto again = Launch(data.path());
    const PlayerData& player = PlayerData::Instance();
    EXPECT_EQ(player.MaxUnlockLevelId(), 0);
    EXPECT_NE(player.CoinCount(), 500);
    EXPECT_TRUE(PrefsDB::IsSoundOn());
}

}  // namespace
}  // namespace vr
