// The guide window in a running game: when a step may be completed by a tap on the background, by its own time or
// only by its button; when the skip button comes up and what a skip does; what is lifted above the dark and put back;
// the dialogue kept whole on a tablet's short screen.
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiScreen.h"
#include "main/guide/GuideAlert.h"
#include "main/guide/GuideConfig.h"
#include "main/guide/GuideData.h"
#include "main/guide/GuideMgr.h"
#include "ui/AlertMgr.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace vr {
namespace {

const std::string kGuideView(GuideMgr::kGuideView);

// Every window test starts from this one-step row for the main screen. Trigger type 2 reads the
// value as a range of levels, so 0_1000 keeps the level condition out of the way, and the tests
// then set only the fields they are about.
GuideVoPtr MainSceneStep(int32_t id, int32_t targetType) {
    auto row = std::make_shared<GuideVo>();
    row->Id = id;
    row->Step = 1;
    row->TriggerScene = GuideMgr::kMainScene;
    row->TriggerType = 2;
    row->TriggerValue = "0_1000";
    row->Dark = 1;
    row->TargetType = targetType;
    row->Tip = 2;
    row->TipLanguage = "3000101";
    return row;
}

struct GuideWindow : testing::Test {
    test::TestApp app;
    AlertMgr& mgr = *AlertMgr::Instance();

    // Puts a step on screen without the usual check of conditions: the table is cut down to this
    // row, and the scene and current step are written by hand before the window opens. The result
    // can be null, so callers assert it before use.
    GuideAlert* Show(const GuideVoPtr& row) {
        GuideConfig::Instance().ReloadConfig({row});
        GuideMgr::currTriggerScene() = GuideMgr::kMainScene;
        GuideMgr::currGuideVo() = row;
        // The callback holds its own shared pointer to the row, so the row outlives the wait until
        // the window exists and SetData can run.
        mgr.ShowAlert_Canvas(kGuideView, CanvasType::Alert2, AlertOpenAnim::None, AlertDim::None,
                             OpenedAs<GuideAlert>([row](GuideAlert& alert) { alert.SetData(row); }));
        app.FramesUntil([&] { return mgr.GetAlert<GuideAlert>(kGuideView) != nullptr; });
        return mgr.GetAlert<GuideAlert>(kGuideView);
    }
    bool Open() const { return mgr.GetAlert(kGuideView) != nullptr; }
    static void TapBackground(GuideAlert& window) {
        if (Button* background = window.bgButton.Get()) background->Click();
    }
    bool Finished(int32_t id) const { return GuideData::Instance().IsFinished(id); }
};

TEST_F(GuideWindow, AStepWithoutTargetTakesABackgroundTapFromAFifthOfASecondOrEndsOnItsTime) {
    GuideAlert* window = Show(MainSceneStep(40, 0));
    ASSERT_TRUE(window);
    app.Seconds(0.1);
    TapBackground(*window);
    EXPECT_TRUE(Open()) << "too early for the background";
    // Brings the step's age to about 0.25 seconds, just past the 0.2 at which the same tap starts
    // to count.
    app.Seconds(0.15);
    TapBackground(*window);
    app.Frames(2);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(Finished(40));
    EXPECT_FALSE(GuideMgr::IsInGuide());

    GuideVoPtr timed = MainSceneStep(41, 0);
    // With a time of 3 seconds the tap at 1 second is ignored, the window still stands at 2.5, and
    // it has closed by itself at 3.2.
    timed->DelayTime = 3;
    // Show waits only until some window exists under this path, so the first step's window must be
    // gone before it is called again.
    window = Show(timed);
    ASSERT_TRUE(window);
    app.Seconds(1);
    TapBackground(*window);
    app.Seconds(1.5);
    EXPECT_TRUE(Open()) << "a timed step ignores the background";
    app.Seconds(0.7);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(Finished(41));
}

TEST_F(GuideWindow, TheSkipButtonComesUpAfterTheDarkAndEndsTheWholeGuide) {
    GuideVoPtr first = MainSceneStep(42, 0);
    first->CanSkip = 1;
    // Long enough that the step cannot end on its own time during this test, which leaves the skip
    // as the only way out.
    first->DelayTime = 10;
    // A copy of the row's value, so changing its Step leaves the first row alone. The shared Id
    // makes both rows steps of one guide.
    auto second = std::make_shared<GuideVo>(*first);
    second->Step = 2;
    GuideAlert* window = Show(first);
    // Show loaded the first row alone. With both rows in the table, finishing step 1 in the
    // ordinary way would lead on to step 2, so the window staying closed proves that the skip
    // ended the guide and not just the step.
    GuideConfig::Instance().ReloadConfig({first, second});
    ASSERT_TRUE(window);
    app.Seconds(0.3);
    EXPECT_FALSE(window->IsSkipShown());
    app.Seconds(0.15);
    ASSERT_TRUE(window->IsSkipShown());
    window->OnSkipButton();
    app.Frames(3);
    EXPECT_FALSE(Open()) << "the second step never shows";
    EXPECT_TRUE(Finished(42));
    // The level still fits the row's range, so only the finished mark keeps the guide from
    // starting again here.
    GuideMgr::CheckGuide(GuideMgr::kMainScene);
    EXPECT_FALSE(GuideMgr::IsInGuide());
}

TEST_F(GuideWindow, ALockedButtonStepWaitsForItsButtonAndPutsItsLayerBack) {
    Node& screen = Canvas::Screen(app.GetEngine().GetWorld()).GetNode();
    Node& buttonNode = app.GetEngine().GetWorld().CreateNode("GuideTestButton", &screen);
    RectTransform::Of(buttonNode).SetSizeDelta({200, 100});
    Button& button = buttonNode.Add<Button>();
    int presses = 0;
    button.AddListener(OwnedCallback<>([&presses] { ++presses; }));

    GuideVoPtr row = MainSceneStep(43, 2);
    // Matches the name of the node created above, which is how the step reaches the button.
    row->Target = "GuideTestButton";
    row->ParameterValue = "220_60_0_0";
    row->Lock = 1;
    row->Tip = 1;
    GuideAlert* window = Show(row);
    ASSERT_TRUE(window);
    app.Seconds(0.3);
    // The button was created without a canvas, so one found here was added by the step. The
    // pointer must not be used after the step ends, because the canvas is removed with it.
    const Canvas* lifted = buttonNode.Get<Canvas>();
    ASSERT_TRUE(lifted);
    EXPECT_TRUE(lifted->overrideSorting);
    EXPECT_EQ(lifted->sortingOrder, GuideAlert::kTargetOrder);
    ASSERT_TRUE(window->tipBg.Get());
    EXPECT_TRUE(window->tipBg->ActiveInHierarchy()) << "the tip panel stays up for its step";
    // At 0.3 seconds a step without a target would already accept this tap, so it is the lock that
    // refuses it and not the early-tap limit.
    TapBackground(*window);
    app.Frames(2);
    EXPECT_TRUE(Open()) << "only the button completes a locked step";

    button.Click();
    app.Frames(2);
    EXPECT_EQ(presses, 1) << "the button does its own work too";
    EXPECT_FALSE(Open());
    EXPECT_TRUE(Finished(43));
    EXPECT_EQ(buttonNode.Get<Canvas>(), nullptr) << "the layer the step added is gone";
}

// Builds its own app at tablet size instead of using the fixture, whose app has the default
// screen, and so repeats the steps of Show by hand.
TEST(GuideDialogueOnATablet, ADialoguePlacedLowForAPhoneStaysWholeOnTheScreen) {
    test::TestApp tablet({1536, 2048});
    AlertMgr& windows = *AlertMgr::Instance();
    GuideVoPtr row = MainSceneStep(42, 0);
    constexpr float kLowOnAPhone = -640;  // the first level's guide, under the board
    row->TipY = kLowOnAPhone;
    GuideConfig::Instance().ReloadConfig({row});
    GuideMgr::currTriggerScene() = GuideMgr::kMainScene;
    GuideMgr::currGuideVo() = row;
    windows.ShowAlert_Canvas(kGuideView, CanvasType::Alert2, AlertOpenAnim::None, AlertDim::None,
                             OpenedAs<GuideAlert>([row](GuideAlert& alert) { alert.SetData(row); }));
    tablet.FramesUntil([&] { return windows.GetAlert<GuideAlert>(kGuideView) != nullptr; });
    tablet.Seconds(0.5);
    GuideAlert* window = windows.GetAlert<GuideAlert>(kGuideView);
    ASSERT_NE(window, nullptr);
    GuideCommonUI* dialogue = window->guideRoleAndTextUI.Get();
    ASSERT_NE(dialogue, nullptr);
    ASSERT_TRUE(dialogue->GetNode().ActiveInHierarchy());
    // Heights are measured from the middle of the screen, so the bottom edge lies at minus half
    // the design height. With a design height of 1440, for example, the limit is -720, and a
    // dialogue 300 high left at -640 would have its foot at -790 and fail.
    const float foot = dialogue->GetNode().LocalPosition().y - RectTransform::Of(dialogue->GetNode()).Height() / 2;
    EXPECT_GE(foot, -static_cast<float>(UiScreen::DesignHeight()) / 2) << "the bubble's foot stands on the screen";
}

}  // namespace
}  // namespace vr
