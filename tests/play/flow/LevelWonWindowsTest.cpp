// Winning a level: the celebration over the board goes when the player taps to skip the bonus, and the won level's
// window offers continue at once where no video can double the coins.
#include "app/player/PlayerData.h"
#include "core/AddressU.h"
#include "core/ObserverMgr.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Canvas.h"
#include "play/flow/windows/LevelDoneCongratulateAlert.h"
#include "play/flow/windows/LevelSucessAlert.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace vr {
namespace {

struct LevelWonWindowsTest : testing::Test {
    test::TestApp app;
    AlertMgr& mgr = *AlertMgr::Instance();
};

TEST_F(LevelWonWindowsTest, TheCelebrationEndsAtOnceWhenTheBonusIsSkipped) {
    Node* made = AddressU::GetTemplates().InstantiateNow(std::string(LevelDoneCongratulateAlert::kPath),
                                                         &Canvas::Screen(app.GetEngine().GetWorld()).GetNode());
    ASSERT_NE(made, nullptr);
    Ref<Node> overlay = made;
    app.Seconds(0.5);
    ASSERT_TRUE(overlay);
    ObserverMgr::Notify_WithArray(LevelDoneCongratulateAlert::kSkipEvent);
    app.Frames(2);
    EXPECT_FALSE(overlay) << "closed by the skip";
}

TEST_F(LevelWonWindowsTest, WithNoDoublingOfferContinueShowsAndCoinLevelsNeverOfferIt) {
    PlayerData::Instance().SetMaxUnlockLevelId(15);
    for (LevelDifficultyType type : {LevelDifficultyType::Normal, LevelDifficultyType::Coin}) {
        SCOPED_TRACE(EnumName(type));
        mgr.ShowAlert(std::string(LevelSucessAlert::kPath),
                      OpenedAs<LevelSucessAlert>([type](LevelSucessAlert& w) { w.ShowSucessFlow(type, 30); }));
        const std::string path(LevelSucessAlert::kPath);
        app.FramesUntil([&] { return mgr.GetAlert(path) != nullptr; });
        auto* window = mgr.GetAlert<LevelSucessAlert>(path);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->continueBtn->GetNode().ActiveSelf()) << "not before the celebration";
        app.Seconds(1.5);
        EXPECT_TRUE(window->continueBtn->GetNode().ActiveSelf());
        EXPECT_FALSE(window->continueAdBtn->GetNode().ActiveSelf());
        EXPECT_EQ(window->coinNum->text, "+30");
        window->BaseAlert::OnCloseBtn();
        app.Frames(2);
    }
}

}  // namespace
}  // namespace vr
