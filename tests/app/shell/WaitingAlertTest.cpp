/*
 * Drives the waiting overlay through a test app's clock and reads its nodes back after each step.
 * A test gets the overlay from the fixture, which runs a frame if there is none yet, then shows
 * it, lets seconds pass and checks the touch mask, the panel and the icons. Both tests put one
 * overlay through several waits, so a later wait also checks that the earlier one left nothing
 * behind.
 */
#include "app/shell/WaitingAlert.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Canvas.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace vr {
namespace {

struct WaitingAlertTest : testing::Test {
    test::TestApp app{{540, 960}};
    WaitingAlert& Overlay() {
        if (!WaitingAlert::Instance()) app.Frames(1);
        WaitingAlert* overlay = WaitingAlert::Instance();
        EXPECT_NE(overlay, nullptr);
        return *overlay;
    }
    static bool Active(const Ref<Node>& node) { return node && node->ActiveInHierarchy(); }
    static float PanelAlpha(WaitingAlert& overlay) { return overlay.group->alpha; }
};

TEST_F(WaitingAlertTest, AQuickAnswerOnlyBlocksTouchesAndNeverShowsThePanel) {
    WaitingAlert& overlay = Overlay();
    EXPECT_FALSE(overlay.GetNode().ActiveSelf());  // hidden from the start
    overlay.ShowLoading(false, 1.0f);
    EXPECT_TRUE(Active(overlay.bgMask));
    app.Seconds(0.9);
    EXPECT_EQ(PanelAlpha(overlay), 0.0f);
    overlay.HideLoading();
    // Hidden at 0.9 s, this second runs past the 1 s mark, where a delay still counting would
    // bring the panel in.
    app.Seconds(1.0);
    EXPECT_FALSE(overlay.GetNode().ActiveSelf());
    EXPECT_EQ(PanelAlpha(overlay), 0.0f);

    // A long wait fades the panel in after the delay, over the crossfade.
    overlay.ShowLoading(false, 1.0f);
    overlay.ShowLoading(true, 0.0f);  // ignored while shown
    app.Seconds(1.1);
    EXPECT_GT(PanelAlpha(overlay), 0.0f);
    // The fade began at 1 s; by 1.4 s it must have ended at exactly 1.
    app.Seconds(0.3);
    EXPECT_EQ(PanelAlpha(overlay), 1.0f);
    EXPECT_TRUE(Active(overlay.icon_Loading));
    overlay.HideLoading();

    overlay.ShowLoading(true, 0.0f);
    EXPECT_TRUE(Active(overlay.bgMask));
    EXPECT_FALSE(overlay.group->GetNode().ActiveSelf());
    overlay.HideLoading();
}

TEST_F(WaitingAlertTest, AnErrorShowsItsMarkThenGoesAndTheNextWaitSpinsAgain) {
    WaitingAlert& overlay = Overlay();
    overlay.ShowLoading(false, 0.0f);
    overlay.SetMsg("2003008");
    EXPECT_TRUE(overlay.msg->GetNode().ActiveSelf());
    overlay.SetError();
    EXPECT_FALSE(Active(overlay.icon_Loading));
    EXPECT_TRUE(Active(overlay.icon_Close));
    // SetError alone closes the overlay, between 1.9 s and 2.1 s later.
    app.Seconds(1.9);
    EXPECT_TRUE(overlay.IsOnShow());
    app.Seconds(0.2);
    EXPECT_FALSE(overlay.IsOnShow());
    EXPECT_FALSE(overlay.GetNode().ActiveSelf());

    overlay.ShowLoading(false, 0.0f);
    EXPECT_TRUE(Active(overlay.icon_Loading));
    EXPECT_FALSE(Active(overlay.icon_Close));
    EXPECT_FALSE(overlay.msg->GetNode().ActiveSelf());
}

}  // namespace
}  // namespace vr
