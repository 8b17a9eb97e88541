// The activity entries' faces in a running game: the ring gauge's arithmetic and completion, and the items that
// jump in after a level, doubled or not.
#include "engine/assets/Templates.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/widgets/Canvas.h"
#include "main/activity/ActivityNode.h"
#include "ui/AlertMgr.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace vr {
namespace {

// The ring's 90 degree gap is split evenly between its two ends, so an empty gauge already fills
// 45/360 = 0.125 and a full one 315/360 = 0.875. The angle is the same share of a turn counted
// negatively: half progress gives 0.5 and -180.
TEST(GaugeArcTest, A270DegreeRingRunsFromAnEighthToSevenEighths) {
    struct Case {
        float progress;
        float fill, angle;
    };
    for (const Case& c : {Case{0, 0.125f, -45}, Case{0.5f, 0.5f, -180}, Case{1, 0.875f, -315}}) {
        EXPECT_NEAR(GaugeArc::Fill(c.progress, 270), c.fill, 1e-5f) << c.progress;
        EXPECT_NEAR(GaugeArc::Angle(c.progress, 270), c.angle, 1e-4f) << c.progress;
    }
    // Whole turns are added or taken off until the angle lies within one negative turn: 30 - 360 =
    // -330, -400 + 360 = -40, while -200 is already there and stays.
    EXPECT_FLOAT_EQ(GaugeArc::GetRangeAngle(30), -330);
    EXPECT_FLOAT_EQ(GaugeArc::GetRangeAngle(-400), -40);
    EXPECT_FLOAT_EQ(GaugeArc::GetRangeAngle(-200), -200);
}

// Each test gets a fresh app with one entry under the main UI canvas. A failed assertion in SetUp
// keeps the test body from running, so the bodies use face unchecked.
struct ActivityNodeTest : testing::Test {
    test::TestApp app;
    ActivityNode* face = nullptr;
    Node* entry = nullptr;

    void SetUp() override {
        AlertMgr& mgr = *AlertMgr::Instance();
        entry = app.GetEngine().GetTemplates().InstantiateNow("Prefabs/UI/MainScene/ActivityButton/BattlePassBtn",
                                                              &mgr.canvas_MainUI->GetNode());
        ASSERT_TRUE(entry);
        entry->SetActive(true);
        app.Frames(1);
        face = entry->Get<ActivityNode>();
        ASSERT_TRUE(face);
    }
    std::string Count() const { return face->progressText->text; }
    float Fill() const { return face->progressImage->fillAmount; }
    bool OpenShown() const { return face->openText->GetNode().ActiveSelf(); }
    // An entry without a jump container counts as having no items.
    size_t Jumped() const { return face->jumpObjContent ? face->jumpObjContent->ChildCount() : 0; }
};

TEST_F(ActivityNodeTest, TheCountIsKeptWithinItsSpanAndOnlyAFullGaugeCompletes) {
    struct Case {
        int current, total;
        const char* text;
        float fill;
        bool completes;
    };
    for (const Case& c :
         {Case{0, 5, "0/5", 0.125f, false}, Case{5, 5, "5/5", 0.875f, true}, Case{7, 5, "5/5", 0.875f, true},
          // a gauge animated from before a jump of many levels starts below its span: it shows an empty one
          Case{-41, 9, "0/9", 0.125f, false}}) {
        int completed = 0;
        // With a time of 0 the text, fill and callback are all checked without running a frame, so
        // they must be settled when the call returns.
        face->SetProgress(c.current, c.total, 0, true, [&completed] { ++completed; });
        EXPECT_EQ(Count(), c.text);
        EXPECT_NEAR(Fill(), c.fill, 1e-5f);
        EXPECT_EQ(completed, c.completes ? 1 : 0) << c.text;
        EXPECT_EQ(OpenShown(), c.completes) << c.text;
        // The face is shared by all cases: without this reset and the hiding of the plate, a full
        // case would leave its open text showing for the next one.
        face->SetProgress(0, 1, 0, false, {});
        face->GetNode().Find("Root/Plate/Open")->SetActive(false);
    }
    face->SetProgress(3, 0, 0, true, {});  // a zero total changes nothing
    // The count left by the loop's last reset.
    EXPECT_EQ(Count(), "0/1");
}

TEST_F(ActivityNodeTest, AnAnimatedGaugeCompletesATenthOfASecondBeforeItsTweenEnds) {
    struct Case {
        float animTime;
        double before, after;
    };
    // Each pair of times brackets the expected completion by 0.05 s: 1.0 - 0.1 = 0.9 s for the
    // first. A negative time falls back to a tween of half a second, hence 0.5 - 0.1 = 0.4 s.
    for (const Case& c : {Case{1.0f, 0.85, 0.95}, Case{-1.0f, 0.35, 0.45}}) {
        face->SetProgress(0, 1, 0, false, {});
        int completed = 0;
        face->SetProgress(4, 4, c.animTime, false, [&completed] { ++completed; });
        app.Seconds(c.before);
        EXPECT_EQ(completed, 0) << c.animTime;
        app.Seconds(c.after - c.before);
        EXPECT_EQ(completed, 1) << c.animTime;
        // Runs past the tween's end, since completion is reported while the ring is still moving.
        app.Seconds(0.2);
        EXPECT_NEAR(Fill(), 0.875f, 1e-3f);
    }
}

TEST_F(ActivityNodeTest, ThreeDoubledPointsAnnounceThreeThenSixAndSixItemsJumpIn) {
    int hit = 0, ended = 0;
    face->PlayJumpItems(
        3, true, [&ended] { ++ended; }, [&hit] { ++hit; });
    Label& label = *face->jumpNumTex;
    EXPECT_TRUE(label.GetNode().ActiveSelf());
    EXPECT_EQ(label.text, "+3");
    app.Seconds(0.55);
    EXPECT_EQ(label.text, "+6");
    EXPECT_TRUE(label.gradient);
    app.Seconds(0.2);
    // Doubling applies to the items as well as the label: 3 points send 6.
    EXPECT_EQ(Jumped(), 6u);
    app.Seconds(3);
    // Both callbacks fire once for the whole batch, not once per item.
    EXPECT_EQ(hit, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(label.GetNode().ActiveSelf());
}

TEST_F(ActivityNodeTest, ASingleItemJumpsWithoutACountAndReportsItsLandingOnTime) {
    int hit = 0, ended = 0;
    face->PlayJumpItems(
        1, false, [&ended] { ++ended; }, [&hit] { ++hit; });
    EXPECT_FALSE(face->jumpNumTex->GetNode().ActiveSelf());
    EXPECT_EQ(Jumped(), 1u);
    app.Seconds(0.7);
    EXPECT_EQ(hit, 0);
    app.Seconds(0.1);  // 0.1 s gap, then 0.65 s: the hit lands 0.75 s after the item leaves
    EXPECT_EQ(hit, 1);
    EXPECT_EQ(ended, 0);
    // Now 1.05 s in: the end is reported separately, after the landing.
    app.Seconds(0.25);
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace vr
