// The window manager in a running game, with the shipped dialogs: timing of the open, the dim, the toast and the
// back key.
#include "engine/base/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"
#include "ui/dialogs/CommonDialogs.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace vr {
namespace {

const std::string kCommon(CommonAlert::kPath);
const std::string kLeave(LeaveGameAlert::kPath);
const std::string kTip(TipAlert::kPath);

// Members are set up in order, so the app is running before the manager is fetched; keep app
// first.
struct WindowsInGame : testing::Test {
    test::TestApp app;
    AlertMgr& mgr = *AlertMgr::Instance();
    // A press takes one frame down and one frame up. Without the release, a second Back() would
    // not be a fresh press.
    void Back() {
        app.GetEngine().GetInput().InjectKey("Escape", true);
        app.Frames(1);
        app.GetEngine().GetInput().InjectKey("Escape", false);
        app.Frames(1);
    }
    // A first opening may take some frames, so this runs the game until the manager knows the
    // window. The result is null if it never came, which is why callers assert it.
    BaseAlert* OpenNow(const std::string& path) {
        app.FramesUntil([&] { return mgr.GetAlert(path) != nullptr; });
        return mgr.GetAlert(path);
    }
};

TEST_F(WindowsInGame, ADialogBouncesInOverItsFadingDim) {
    mgr.ShowAlert(kCommon);
    // This first round only fills the cache. Without it the frames spent loading would be unknown,
    // and the times below would not count from the start of the bounce.
    OpenNow(kCommon)->OnCloseBtn();
    mgr.ShowAlert(kCommon);  // cached now: it opens inside the call
    BaseAlert* dialog = mgr.GetAlert(kCommon);
    ASSERT_TRUE(dialog);
    Node& node = dialog->GetNode();
    // The last dim on the stack belongs to the window opened last, here the dialog.
    Image* dim = mgr.blackBgStack.back()->Get<Image>();
    // The scale goes from 0.9 through 1.05 at 0.1 s to 1.0 at 0.2 s, while the dim is still short
    // of its 0.8 at 0.1 s and has it by 0.25 s.
    EXPECT_NEAR(node.LocalScale().x, 0.9f, 1e-3f);
    app.Seconds(0.1);
    EXPECT_NEAR(node.LocalScale().x, 1.05f, 0.01f);
    EXPECT_LT(dim->color.a, 0.8f);
    app.Seconds(0.1);
    EXPECT_NEAR(node.LocalScale().x, 1.0f, 0.01f);
    app.Seconds(0.05);
    EXPECT_NEAR(dim->color.a, 0.8f, 1e-3f);
    EXPECT_EQ(node.Get<CanvasGroup>(), nullptr);  // no fade by default
    dialog->OnCloseBtn();
    EXPECT_TRUE(dim->GetNode().Destroying());  // the dim goes at once
}

TEST_F(WindowsInGame, TheMessageDialogFallsBackToTheTableTextsAndRunsItsCallbackAfterClosing) {
    int sure = 0, closed = 0;
    // Starts as true, so it can be false at the end only if the callback ran and found the window
    // gone.
    bool wasOpen = true;
    mgr.ShowCommonAlert(
        "Saved!", "", "", {},
        [&] {
            ++sure;
            wasOpen = mgr.GetAlert(kCommon) != nullptr;
        },
        [&] { ++closed; });
    auto* dialog = static_cast<CommonAlert*>(OpenNow(kCommon));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->txtDescript->text, "Saved!");
    EXPECT_FALSE(dialog->txtTitle->text.empty());
    // No frame runs before the checks, so the sure callback has to come within this call. The
    // close callback stays at 0: confirming is not counted as closing.
    dialog->OnSureClick();
    EXPECT_EQ(sure, 1);
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(wasOpen);
}

TEST_F(WindowsInGame, BackOpensTheLeaveDialogThenClosesItButNotWhileLocked) {
    Back();
    ASSERT_TRUE(OpenNow(kLeave));
    // Longer than the 0.25 s the opening takes in the first test, so the next press meets a window
    // that stands still.
    app.Seconds(0.3);
    Back();
    EXPECT_FALSE(mgr.GetAlert(kLeave));

    mgr.lockAlertCount = 1;
    Back();
    app.Seconds(0.3);
    EXPECT_FALSE(mgr.GetAlert(kLeave));
    // The lock is released before the gate is set, so that the level scene alone holds the dialog
    // back in the last part.
    mgr.lockAlertCount = 0;
    mgr.gates.isInLevelScene = [] { return true; };
    Back();
    app.Seconds(0.3);
    EXPECT_FALSE(mgr.GetAlert(kLeave));
}

// From the second toast on, the checks fall at 0.5, 0.9, 1.4 and 1.55 s. It must be whole at 0.5,
// fading at 0.9, still there at 1.4 and gone at 1.55. Had the first toast's time of about 1.5 s
// kept running, the window would have closed at about 1.2.
TEST_F(WindowsInGame, ASecondToastReusesTheWindowAndClosesOnceAfterIt) {
    mgr.ShowTipAlert("first");
    auto* tip = static_cast<TipAlert*>(OpenNow(kTip));
    ASSERT_TRUE(tip);
    // A toast stands in openAlertList, yet it does not count as an open window and brings no dim.
    EXPECT_FALSE(mgr.IsAnyAlertOpening());
    EXPECT_TRUE(mgr.blackBgStack.empty());
    app.Seconds(0.3);
    mgr.ShowTipAlert("second");
    EXPECT_EQ(tip->txtTip->text, "second");
    EXPECT_EQ(mgr.openAlertList.size(), 1u);
    app.Seconds(0.5);
    CanvasGroup& toast = *tip->toast;
    EXPECT_NEAR(toast.alpha, 1.0f, 1e-3f);  // the fade starts half-way
    app.Seconds(0.4);
    EXPECT_LT(toast.alpha, 1.0f);
    EXPECT_GT(RectTransform::Of(toast.GetNode()).AnchoredPosition().y, 150.0f);
    app.Seconds(0.5);
    EXPECT_TRUE(mgr.GetAlert(kTip));
    app.Seconds(0.15);
    EXPECT_FALSE(mgr.GetAlert(kTip));
}

TEST_F(WindowsInGame, AWindowsDelayedCallsEndWithIt) {
    mgr.ShowAlert(kCommon);
    BaseAlert* dialog = OpenNow(kCommon);
    ASSERT_TRUE(dialog);
    int ran = 0;
    // A null callback gives back an empty handle and is not queued, so the count of 1 below is the
    // one call left after the cancel.
    EXPECT_FALSE(dialog->DelayedCall(0.1f, nullptr));
    dialog->DelayedCall(0.5f, [&ran] { ++ran; });
    auto second = dialog->DelayedCall(0.5f, [&ran] { ++ran; });
    dialog->CancelTween(second);
    EXPECT_EQ(dialog->DelayedCalls().size(), 1u);
    dialog->OnCloseBtn();
    app.Seconds(1);
    EXPECT_EQ(ran, 0);
}

// Each opening builds the dialog, lays out and measures its texts and batches its frames; none of that may pile up.
TEST_F(WindowsInGame, OpeningAndClosingADialogTwoHundredTimesHoldsNoMoreMemory) {
    // 10 << 20 is 10,485,760 bytes, which over the 180 measured rounds allows about 58 KB a round.
    constexpr int64_t kAllowedGrowth = 10 << 20;
    auto cycle = [&](int times) {
        for (int i = 0; i < times; ++i) {
            mgr.ShowAlert(kCommon);
            ASSERT_TRUE(OpenNow(kCommon));
            app.Seconds(0.5);
            mgr.GetAlert(kCommon)->OnCloseBtn();
            app.Seconds(0.3);
            ASSERT_FALSE(mgr.GetAlert(kCommon));
        }
    };
    // The first 20 rounds let caches and pools fill, so that the growth measured afterwards is
    // what repeats with each opening.
    cycle(20);
    const int64_t after20 = ProcessMemory::Now().residentBytes;
    // A reading of 0 would make the comparison below say nothing.
    ASSERT_GT(after20, 0);
    cycle(180);
    EXPECT_LT(ProcessMemory::Now().residentBytes - after20, kAllowedGrowth);
}

}  // namespace
}  // namespace vr
