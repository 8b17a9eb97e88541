/*
 * Runs tween shortcuts, value tweens and delayed calls inside a full TestApp, moving time on with
 * app.Seconds and app.Frames. Shortcuts and delayed calls are tied to a target object, or to a
 * shared scene object when a call names none, and the tests check what ends them: completion, a
 * kill or cancel, the target's destruction or a scene switch. Callbacks write to test locals,
 * whose contents show which of them ran. The last test samples the easing curves by number and
 * needs no app.
 */
#include "core/DelayCallU.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/widgets/Canvas.h"
#include "ui/tween/LTweenU.h"
#include "ui/tween/TweenEx.h"
#include "ui/tween/TweenMakeU.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace vr {
namespace {

struct TweenShortcuts : testing::Test {
    // Must stay first: the references below are bound from it as the fixture is built.
    test::TestApp app;
    World& world = app.GetEngine().GetWorld();
    Tweens& tweens = app.GetEngine().GetTweens();
};

TEST_F(TweenShortcuts, MissingTargetsNeverReachTheEngine) {
    Node& doomed = world.CreateNode("doomed");
    Node& live = world.CreateNode("live");
    TweenEx::ScaleToU(&doomed, 2.0f, 1);
    world.Destroy(doomed);  // gone at the frame's end, but missing already
    // Counted after the destruction, so the equality further down shows that the calls in between
    // left the number of tweens unchanged.
    size_t before = tweens.Count();

    // The cast picks between the Node and Component overloads; a bare nullptr would fit both.
    EXPECT_EQ(TweenEx::KillTweensU(static_cast<Node*>(nullptr)), 0);
    EXPECT_EQ(TweenEx::KillTweensU(&doomed, true), 0);
    EXPECT_EQ(TweenEx::PauseTweensU(&doomed), 0);
    EXPECT_EQ(TweenEx::KillTweensU(static_cast<Component*>(nullptr)), 0);
    EXPECT_FALSE(TweenEx::ScaleToU(nullptr, glm::vec3(2), 1));
    EXPECT_FALSE(TweenEx::MoveToU(&doomed, glm::vec3(1), 1));
    EXPECT_FALSE(TweenEx::LocalMoveYToU(&doomed, 1, 1));
    EXPECT_FALSE(TweenEx::ShakePositionU(&doomed, 1));
    EXPECT_FALSE(TweenEx::FadeToU(static_cast<CanvasGroup*>(nullptr), 0, 1));
    EXPECT_FALSE(TweenEx::FadeToU(LabelOutline{}, 0, 1));
    EXPECT_FALSE(TweenEx::ColorToU(static_cast<Label*>(nullptr), glm::vec4(1), 1));
    // Chaining onto the empty result is a quiet no-op.
    bool called = false;
    TweenEx::ScaleToU(nullptr, 2.0f, 1).SetEase(Ease::OutBack).SetDelay(1).OnComplete([&called] { called = true; });
    EXPECT_EQ(tweens.Count(), before);
    EXPECT_EQ(TweenEx::KillTweensU(&live), 0);  // present but with nothing to kill
    // Covers the chained delay of 1 s plus the length of 1 s, so a completion still to come would
    // show.
    app.Seconds(2);
    EXPECT_FALSE(called);
}

TEST_F(TweenShortcuts, ShortcutsMoveTheirTargetsAndKillByTarget) {
    Node& node = world.CreateNode("n");
    auto& group = node.Add<CanvasGroup>();
    auto& label = node.Add<Label>();
    auto scale = TweenEx::ScaleToU(&node, 2.0f, 0.5f);
    ASSERT_TRUE(scale);
    scale.SetEase(Ease::Linear);
    TweenEx::LocalMoveXToU(&node, 30, 0.5f);
    TweenEx::RotateToU(&node, {0, 0, 90}, 0.5f);
    TweenEx::FadeToU(&group, 0.25f, 0.5f);
    TweenEx::FadeToU(LabelOutline{&label}, 0.0f, 0.5f);
    app.Seconds(1);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 2);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 30);
    EXPECT_FLOAT_EQ(group.alpha, 0.25f);
    EXPECT_FLOAT_EQ(label.outlineColor.a, 0.0f);
    EXPECT_FLOAT_EQ(label.alpha, 1.0f);  // the outline's fade leaves the body alone

    bool completed = false;
    TweenEx::LocalMoveYToU(&node, 50, 1).OnComplete([&completed] { completed = true; });
    TweenEx::ScaleToU(&node, glm::vec3(3), 1);
    // Two frames get both tweens under way but leave them far from their ends, so the end values
    // below come from the completing kill. Its count of 2 leaves out the half-second tweens, which
    // are over.
    app.Frames(2);
    EXPECT_EQ(TweenEx::KillTweensU(&node, true), 2);  // completing: both jump to their ends
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(node.LocalPosition().y, 50);
    EXPECT_FLOAT_EQ(node.LocalScale().z, 3);
    TweenEx::ScaleToU(&node, 1.0f, 1);
    EXPECT_EQ(TweenEx::PauseTweensU(&node), 1);
    app.Seconds(2);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 3);  // paused where it was
}

TEST_F(TweenShortcuts, ValueTweensReadTheirStartWhenTheyStart) {
    int coins = 0;
    glm::vec3 where{0};
    std::string shown;
    TweenMakeU::MakeValueTween([&coins] { return coins; }, [&coins](int v) { coins = v; }, 100, 1.0f)
        .SetEase(Ease::Linear);
    TweenMakeU::MakeValueTween([&where] { return where; }, [&where](glm::vec3 v) { where = v; }, glm::vec3(4, 2, 0),
                               0.5f);
    TweenMakeU::MakeValueTween([&shown] { return shown; }, [&shown](const std::string& s) { shown = s; },
                               "<b>Hi</b> there", 1.0f);
    coins = 50;  // made this frame, so it starts from what the getter gives next frame
    app.Seconds(0.5);
    // Linear from 50 to 100, halfway is 75; a start read at creation would run from 0 and give
    // about 50 here.
    EXPECT_NEAR(coins, 75, 1);
    app.Seconds(1);
    EXPECT_EQ(coins, 100);
    EXPECT_EQ(where, glm::vec3(4, 2, 0));
    EXPECT_EQ(shown, "<b>Hi</b> there");

    auto seq = TweenMakeU::MakeSequence();
    ASSERT_TRUE(seq);
    float a = 0;
    // Appended parts run one after the other: a reaches 1 after 0.25 s, and the second part goes
    // on from there to -1.
    seq.Append(TweenMakeU::MakeValueTween([&a] { return a; }, [&a](float v) { a = v; }, 1.0f, 0.25f))
        .Append(TweenMakeU::MakeValueTween([&a] { return a; }, [&a](float v) { a = v; }, -1.0f, 0.25f));
    app.Seconds(1);
    EXPECT_FLOAT_EQ(a, -1);
    // The short names forward to the same engine.
    float b = 0;
    DTweenU::To([&b] { return b; }, [&b](float v) { b = v; }, 3.0f, 0.1f);
    app.Seconds(0.5);
    EXPECT_FLOAT_EQ(b, 3);
}

TEST_F(TweenShortcuts, AnonymousCallsEndWithTheirSceneAndCancelByHandle) {
    std::vector<std::string> ran;
    Node* first = DelayCallU::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(DelayCallU::Instance(), first);
    // Taken before the switch, because it turns false once the node is gone yet still gives the
    // old id, while the raw pointer can no longer be used.
    Ref<Node> firstRef(first);
    DelayCallU::DelayCall(0.5f, [&ran] { ran.push_back("old scene"); });
    world.ClearScene();
    auto handle = LTweenU::DelayCall(0.5f, [&ran] { ran.push_back("new scene"); });
    EXPECT_EQ(handle.target.Get(), DelayCallU::Instance());
    EXPECT_FALSE(firstRef);                        // went with its scene
    EXPECT_NE(handle.target.Id(), firstRef.Id());  // a fresh shared object for the new scene
    app.Seconds(1);
    EXPECT_EQ(ran, std::vector<std::string>{"new scene"});

    auto dropped = DelayCallU::DelayCall(1, [&ran] { ran.push_back("dropped"); });
    auto early = DelayCallU::DelayCall(1, [&ran] { ran.push_back("early"); });
    DelayCallU::CancelCall(dropped);
    // With true the call runs inside CancelCall, before any time passes; without it, as above, the
    // call is dropped unrun.
    DelayCallU::CancelCall(early, true);
    EXPECT_EQ(ran.back(), "early");  // ran as it was cancelled
    EXPECT_FALSE(DelayCallU::IsPending(early));
    DelayCallU::CancelCall(early, true);  // already done: nothing runs twice
    DelayCallU::CancelCall({});
    app.Seconds(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"new scene", "early"}));
}

TEST_F(TweenShortcuts, BoundCallsOutliveHidingButNotTheirObject) {
    // Each call adds a different amount, so the sum tells which ran: 1 is the hidden node's alone,
    // 11 would include the destroyed node's.
    int runs = 0;
    Node& hidden = world.CreateNode("hidden");
    Node& doomed = world.CreateNode("doomed");
    DelayCallU::DelayCall(&hidden, 0.5f, [&runs] { ++runs; });
    hidden.SetActive(false);
    auto gone = DelayCallU::DelayCall(&doomed, 0.5f, [&runs] { runs += 10; });
    world.Destroy(doomed);
    EXPECT_FALSE(DelayCallU::DelayCall(&doomed, 0.1f, [&runs] { runs += 100; }));  // on its way out: nothing made
    EXPECT_FALSE(DelayCallU::DelayCall(nullptr, 0.1f, [&runs] { runs += 100; }));
    app.Seconds(1);
    EXPECT_EQ(runs, 1);
    DelayCallU::CancelCall(gone, true);  // its object is gone: cancelled by id, and long over
    EXPECT_EQ(runs, 1);
}

// A service's retry on an object kept across scenes: a scene switch ends only the calls not made to outlast it.
TEST_F(TweenShortcuts, OnlyCallsMadeToLastAcrossScenesOutliveASceneSwitch) {
    std::vector<std::string> ran;
    Node& kept = world.CreateNode("kept");
    // Without this ClearScene would take the node too, and the calls would end with their object
    // whichever way they were made.
    world.KeepAcrossScenes(kept);
    DelayCallU::DelayCall(&kept, 0.5f, [&ran] { ran.push_back("scene"); });
    DelayCallU::DelayCallAcrossScenes(&kept, 0.5f, [&ran] { ran.push_back("across"); });
    // Made to survive the switch and cancelled after it, so its handle must still reach the call
    // in the new scene.
    auto ended = DelayCallU::DelayCallAcrossScenes(&kept, 0.5f, [&ran] { ran.push_back("ended"); });
    world.ClearScene();
    DelayCallU::CancelCall(ended);
    app.Seconds(1);
    EXPECT_EQ(ran, std::vector<std::string>{"across"});
    DelayCallU::DelayCallAcrossScenes(&kept, 0.5f, [&ran] { ran.push_back("owner gone"); });
    world.Destroy(kept);
    app.Seconds(1);
    EXPECT_EQ(ran, std::vector<std::string>{"across"}) << "it still ends with its object";
}

TEST(EaseU, SamplesEveryCurveByItsNumber) {
    // Each number must start at 0 and end at 1, whatever its shape in between; a curve that missed
    // either would make a tween jump.
    for (EaseKind kind = 0; kind <= 31; ++kind) {
        EXPECT_FLOAT_EQ(EaseU::Sample(1, kind), 1) << kind;
        EXPECT_FLOAT_EQ(EaseU::Sample(0, kind), 0) << kind;
    }
    EXPECT_FLOAT_EQ(EaseU::Sample(0.5f, 1), 0.5f);
    // Out-quad is 1 - (1 - t)^2, so 0.5 gives 1 - 0.25 = 0.75. The unset 0 and the out-of-range 99
    // and -4 below take this same curve.
    EXPECT_FLOAT_EQ(EaseU::Sample(0.5f, 6), 0.75f);                   // out-quad
    EXPECT_FLOAT_EQ(EaseU::Sample(0.3f, 0), EaseU::Sample(0.3f, 6));  // unset is the default curve
    EXPECT_FLOAT_EQ(EaseU::Sample(0.3f, 99), EaseU::Sample(0.3f, 0));
    EXPECT_FLOAT_EQ(EaseU::Sample(0.3f, -4), EaseU::Sample(0.3f, 0));
    // Summing 0.05f may stop just short of 1, which does not matter here, as the first loop has
    // checked t = 1.
    for (float t = 0; t <= 1; t += 0.05f) EXPECT_LE(EaseU::Sample(t, 27), 1.0f + 1e-5f);  // back, no overshoot
    EXPECT_GT(EaseU::Sample(0.2f, 24), 1.0f);  // out-elastic still swings past the end
}

}  // namespace
}  // namespace vr
