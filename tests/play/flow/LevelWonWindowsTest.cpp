// Winning a level: the celebration over the board goes when the player taps to skip the bonus, the won level's
// window offers continue at once where no video can double the coins, and shows doubled coins only once paid.
#include "app/player/PlayerData.h"
#include "backends/Backends.h"
#include "core/AddressU.h"
#include "core/ObserverMgr.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Canvas.h"
#include "play/flow/windows/LevelDoneCongratulateAlert.h"
#include "play/flow/windows/LevelSucessAlert.h"
#include "services/ads/ADMgr.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "support/LocalAds.h"
#include "support/TestApp.h"
#include "support/TestLog.h"

namespace vr {
namespace {

struct LevelWonWindowsTest : testing::Test {
    test::TestApp app;
    AlertMgr& mgr = *AlertMgr::Instance();

    static int Logged(const std::string& line) {
        auto lines = test::LoggedMessages();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(line) != std::string::npos; }));
    }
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

// The skip may come twice, or with the continue button or the celebration's own end, in the frame before the window
// goes: it closes once, and nothing tries to close a window already on its way out.
TEST_F(LevelWonWindowsTest, TheCelebrationClosedTwiceInOneFrameClosesOnce) {
    using Close = void (*)(LevelDoneCongratulateAlert&);
    const Close skip = [](LevelDoneCongratulateAlert&) {
        ObserverMgr::Notify_WithArray(LevelDoneCongratulateAlert::kSkipEvent);
    };
    const Close button = [](LevelDoneCongratulateAlert& alert) { alert.ContinueBtnCallback1(); };
    const std::pair<Close, Close> cases[] = {{skip, skip}, {skip, button}, {button, skip}};
    for (const auto& [first, second] : cases) {
        Node* made = AddressU::GetTemplates().InstantiateNow(std::string(LevelDoneCongratulateAlert::kPath),
                                                             &Canvas::Screen(app.GetEngine().GetWorld()).GetNode());
        ASSERT_NE(made, nullptr);
        Ref<Node> overlay = made;
        app.Seconds(0.5);
        auto* alert = made->Get<LevelDoneCongratulateAlert>();
        ASSERT_NE(alert, nullptr);
        first(*alert);
        second(*alert);
        app.Frames(2);
        EXPECT_FALSE(overlay);
    }
    EXPECT_EQ(Logged(std::string(BaseAlert::kAlreadyDestroyedLog)), 0);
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

// The doubling video: the window shows twice the coins only once the video pays them; one closed early leaves the
// coins the level gave, and one the network will not show after all leaves the offer with its small continue.
TEST_F(LevelWonWindowsTest, TheDoubledCoinsShowOnlyWhenTheVideoPaysThem) {
    PlayerData::Instance().SetMaxUnlockLevelId(LevelSucessAlert::kDoubleOfferAboveLevel + 5);
    ASSERT_TRUE(test::StartLocalAds(app));
    LocalAdNetwork& network = app.Get().Services().FirstAdNetwork();
    const std::string path(LevelSucessAlert::kPath);
    struct Case {
        LocalAdNetwork::Mode mode;
        bool watched;
        const char* tray;
        bool smallContinue;
    };
    for (Case c :
         {Case{LocalAdNetwork::Mode::Fill, false, "+30", false}, Case{LocalAdNetwork::Mode::Refuse, false, "+30", true},
          Case{LocalAdNetwork::Mode::Fill, true, "+60", false}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << c.watched);
        network.SetMode(LocalAdNetwork::Mode::Fill);
        ADMgr::LoadRV();
        app.Seconds(1);
        ASSERT_TRUE(ADMgr::IsRV_Loaded());
        mgr.ShowAlert(path, OpenedAs<LevelSucessAlert>(
                                [](LevelSucessAlert& w) { w.ShowSucessFlow(LevelDifficultyType::Normal, 30); }));
        app.FramesUntil([&] { return mgr.GetAlert(path) != nullptr; });
        auto* window = mgr.GetAlert<LevelSucessAlert>(path);
        ASSERT_NE(window, nullptr);
        app.Seconds(2);  // the celebration, and its music
        ASSERT_TRUE(window->continueAdBtn->GetNode().ActiveSelf());
        network.SetMode(c.mode);
        const int musicBefore = Logged("PlaySound: LevelScene/BGM_You_Win");
        window->ContinueAdBtnCallback();
        app.Seconds(0.5);
        network.Finish(AdFormat::Rewarded, c.watched);
        app.Seconds(2);
        EXPECT_EQ(window->coinNumTemp->text, c.tray);
        // The win music, stopped for the video, plays again however it ended.
        EXPECT_EQ(Logged("PlaySound: LevelScene/BGM_You_Win") - musicBefore, 1);
        EXPECT_EQ(window->continueSmallBtn->GetNode().ActiveSelf(), c.smallContinue);
        EXPECT_EQ(window->continueBtn2->GetNode().ActiveSelf(), !c.smallContinue);
        window->BaseAlert::OnCloseBtn();
        app.Frames(2);
    }
}

TEST_F(LevelWonWindowsTest, TheTitleAndButtonsFollowTheScreenHeightAndTheStarSitsBetweenThem) {
    const std::string path(LevelSucessAlert::kPath);
    mgr.ShowAlert(path);
    app.FramesUntil([&] { return mgr.GetAlert(path) != nullptr; });
    auto* window = mgr.GetAlert<LevelSucessAlert>(path);
    ASSERT_NE(window, nullptr);
    struct Case {
        float h, panel;
        bool ad;
        float title, buttons, scale, star;
    };
    // Design and tallest screens, one between, a short one, and with the streak panel (300 high) under buttons
    // 260 high.
    const Case cases[] = {
        {1920, 0, false, 730, -508, 0.9f, 151},      {2400, 0, true, 802, -554, 1, 224},
        {2160, 0, false, 766, -531, 0.95f, 157.5f},  {1600, 0, true, 730, -508, 0.9f, 211},
        {1920, 300, false, 730, -523, 0.9f, 143.5f}, {2400, 300, false, 802, -750, 1, 66},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "height " << c.h << " panel " << c.panel);
        window->isAdLoaded = c.ad;
        const LevelSucessAlert::Layout at = window->LayoutFor(c.h, 260, c.panel);
        EXPECT_FLOAT_EQ(at.titleY, c.title);
        EXPECT_FLOAT_EQ(at.buttonsY, c.buttons);
        EXPECT_FLOAT_EQ(at.buttonsScale, c.scale);
        EXPECT_FLOAT_EQ(at.starY, c.star);
    }
}

}  // namespace
}  // namespace vr
