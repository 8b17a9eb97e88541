#include <gtest/gtest.h>

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/Templates.h"
#include "engine/scene/Node.h"
#include "support/TempFolder.h"
#include "support/TestLog.h"

#include <fstream>

namespace vr::test {
namespace {

constexpr float kStep = 0.125f;

// The script of the test window: counts the clip events it is sent as handlers.
class ClipProbe : public Component {
    VR_COMPONENT(ClipProbe, Component)
public:
    int idleOver = 0;
    int rewardChanges = 0;
    void IdleOver() { ++idleOver; }
    void AdRewardChange() { ++rewardChanges; }
    VR_HANDLERS(IdleOver, AdRewardChange)
};
VR_REGISTER_COMPONENT(ClipProbe)

// Plays its player's "after" clip as it is turned on, as a piece's script may when a clip's step shows it.
class PlaysAfterOnEnable : public Component {
    VR_COMPONENT(PlaysAfterOnEnable, Component)
protected:
    void OnEnable() override {
        if (auto* player = GetNode().Parent()->Get<ClipPlayer>()) player->Play("after");
    }
};
VR_REGISTER_COMPONENT(PlaysAfterOnEnable)

constexpr const char* kWindow = R"(<Node id="Win" script="ClipProbe">
  <Node id="buyBtn"/>
  <Node id="icon" active="false"/>
  <Clip name="show" length="0.5">
    <Track node="buyBtn" scale="0:0 0.25:1.5 0.5:1"/>
    <Track node="icon" active="0:false 0.25:true"/>
    <Event time="0.5" name="IdleOver"/>
  </Clip>
  <Clip name="idle" loop="true" length="0.25">
    <Track node="buyBtn" rotation="0:0 0.25:90"/>
    <Event time="0.125" name="AdRewardChange"/>
  </Clip>
  <Clip name="hide" layer="1" length="0.25"><Track node="buyBtn" position="0:0,0 0.25:4,2"/></Clip>
  <Clip name="curved" length="1"><Track node="buyBtn" position="0:0,0 1:10,0"/></Clip>
  <Transition from="show" to="idle"/>
  <Transition from="*" to="hide" trigger="back" layer="1"/>
  <Transition from="idle" to="show" bool="open" value="true"/>
</Node>)";

struct ClipTest : testing::Test {
    TempFolder dir;
    World world;
    Tweens tweens{world};
    std::unique_ptr<AssetStore> assets;
    std::unique_ptr<Templates> templates;

    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(dir / name).parent_path());
        std::ofstream(dir / name) << text;
    }
    // The store lists its folder when it is made, so it comes after the files.
    Node* Build(const std::string& text) {
        Write("ui/Win.xml", text);
        assets = std::make_unique<AssetStore>(std::vector<std::filesystem::path>{dir.path()});
        templates = std::make_unique<Templates>(world, *assets);
        return templates->InstantiateNow("ui/Win", nullptr);
    }
    Node& Window() {
        Node* n = Build(kWindow);
        if (!n) throw std::runtime_error("no window");
        return *n;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Tick(kStep);
    }
};

TEST_F(ClipTest, TemplateClipPlaysEventsAndCompletesHeadless) {
    Node& win = Window();
    auto& player = *win.Get<ClipPlayer>();
    auto& probe = *win.Get<ClipProbe>();
    Node& btn = *win.Find("buyBtn");
    Node& icon = *win.Find("icon");
    ASSERT_TRUE(player.HasClip("show"));
    EXPECT_FALSE(player.HasClip("Show"));  // names are case-sensitive
    EXPECT_FLOAT_EQ(player.ClipLength("show"), 0.5f);
    EXPECT_TRUE(player.HasClip(ClipHash("idle")));

    int completions = 0;
    player.Play("show", {.onComplete = OwnedCallback<>([&] { ++completions; })});
    EXPECT_FLOAT_EQ(btn.LocalScale().x, 0);  // the first pose at once, before any frame draws
    EXPECT_EQ(probe.idleOver, 0);
    Frames(2);
    EXPECT_FLOAT_EQ(btn.LocalScale().x, 1.5f);
    EXPECT_TRUE(icon.ActiveSelf());
    EXPECT_EQ(completions, 0);
    Frames(2);
    EXPECT_FLOAT_EQ(btn.LocalScale().x, 1);
    EXPECT_EQ(probe.idleOver, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(player.Current(), "idle");  // the exit transition

    // The looping idle sends its event on every pass.
    Frames(8);
    EXPECT_EQ(probe.rewardChanges, 4);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(probe.idleOver, 1);
}

TEST_F(ClipTest, CompletionOnEachLoopAndQueuedNextClip) {
    Node& win = Window();
    auto& player = *win.Get<ClipPlayer>();
    int loops = 0, after = 0;
    player.Play("idle", {.onComplete = OwnedCallback<>([&] { ++loops; }), .completeEachLoop = true});
    player.Queue("curved", {.onComplete = OwnedCallback<>([&] { ++after; })});
    Frames(2);
    EXPECT_EQ(loops, 1);
    EXPECT_EQ(player.Current(), "curved");  // the queue waits for the end of the pass
    Frames(8);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(loops, 1);  // a clip that replaced it drops its callback
    EXPECT_FLOAT_EQ(win.Find("buyBtn")->LocalPosition().x, 10);
}

TEST_F(ClipTest, MissingClipIsIgnoredButStillCompletesLater) {
    Node& win = Window();
    auto& player = *win.Get<ClipPlayer>();
    player.Play("idle");
    int completions = 0;
    player.Play("nope", {.onComplete = OwnedCallback<>([&] { ++completions; })});
    player.Play(12345u, {.onComplete = OwnedCallback<>([&] { ++completions; })});
    EXPECT_EQ(completions, 0);  // never inside the call
    EXPECT_EQ(player.Current(), "idle");
    EXPECT_FLOAT_EQ(player.ClipLength("nope"), 0);
    Frames(1);
    EXPECT_EQ(completions, 2);
    // Also while hidden or disabled: the completion is not left hanging.
    player.SetEnabled(false);
    player.Play("nope", {.onComplete = OwnedCallback<>([&] { ++completions; })});
    Frames(1);
    EXPECT_EQ(completions, 3);
}

TEST_F(ClipTest, NormalisedTimeSampleByZeroLayersTriggersAndBools) {
    Node& win = Window();
    auto& player = *win.Get<ClipPlayer>();
    Node& btn = *win.Find("buyBtn");
    player.Play(ClipHash("curved"), {.normalizedTime = 0.5f});
    player.Advance(0);
    EXPECT_FLOAT_EQ(btn.LocalPosition().x, 5);
    EXPECT_FLOAT_EQ(player.NormalizedTime(), 0.5f);

    // Layer 1 is applied over layer 0.
    player.SetTrigger("back");
    Frames(2);
    EXPECT_EQ(player.Current(1), "hide");
    EXPECT_FLOAT_EQ(btn.LocalPosition().x, 4);
    EXPECT_FLOAT_EQ(btn.LocalPosition().y, 2);
    player.Stop(1);

    // A bool moves idle back to show once; the trigger was consumed.
    player.Play("idle");
    Frames(1);
    EXPECT_EQ(player.Current(), "idle");
    player.SetBool("open", true);
    Frames(1);
    EXPECT_EQ(player.Current(), "show");
    EXPECT_EQ(player.Current(1), "");

    // An ended clip lets go of its nodes.
    Frames(8);
    btn.SetLocalPosition(glm::vec3(-1, 0, 0));
    Frames(1);
    EXPECT_FLOAT_EQ(btn.LocalPosition().x, -1);

    // Played at its end, a clip that does not loop completes on the next advance.
    bool done = false;
    player.Play("curved", {.normalizedTime = 1, .onComplete = OwnedCallback<>([&] { done = true; })});
    player.Advance(0);
    EXPECT_TRUE(done);
}

TEST_F(ClipTest, CrossFadeSpeedSetupPoseAndCopies) {
    Node& win = Window();
    Node& other = *templates->InstantiateNow("ui/Win", nullptr);
    auto& player = *win.Get<ClipPlayer>();
    Node& btn = *win.Find("buyBtn");
    btn.SetLocalPosition(glm::vec3(2, 0, 0));
    player.CrossFade("curved", 0.5f, 0.4f);  // from x 2 towards the clip's x 4 and on
    Frames(2);
    // Halfway through the fade: halfway between the frozen 2 and the clip's 6.5.
    EXPECT_FLOAT_EQ(btn.LocalPosition().x, 2 + (6.5f - 2) * 0.5f);
    Frames(2);
    EXPECT_FLOAT_EQ(btn.LocalPosition().x, 9);
    EXPECT_FLOAT_EQ(other.Find("buyBtn")->LocalPosition().x, 0);  // a copy of its own

    player.speed = 2;
    player.Play("show");
    Frames(1);
    EXPECT_FLOAT_EQ(btn.LocalScale().x, 1.5f);
    player.SetupPose();
    EXPECT_FLOAT_EQ(btn.LocalPosition().x, 2);
    EXPECT_FLOAT_EQ(btn.LocalScale().x, 1);
    EXPECT_FALSE(win.Find("icon")->ActiveSelf());
}

TEST_F(ClipTest, EventsAddedAtRunTimeReachListeners) {
    Node& win = Window();
    auto& player = *win.Get<ClipPlayer>();
    std::vector<std::string> heard;
    player.AddEventListener(OwnedCallback<const std::string&>([&](const std::string& e) { heard.push_back(e); }));
    player.Play("idle");
    player.AddEvent("idle", 0.0f, "Begin");
    Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"Begin", "AdRewardChange", "Begin"}));
    EXPECT_EQ(win.Get<ClipProbe>()->rewardChanges, 1);
}

TEST_F(ClipTest, DestroyedOwnerInCompletionAndPlayFromCompletion) {
    Node& win = Window();
    auto& player = *win.Get<ClipPlayer>();
    int shows = 0;
    player.Play("show", {.onComplete = OwnedCallback<>([&] {
                             ++shows;
                             player.Play("curved");  // replaces the exit transition
                             world.Destroy(win);
                         })});
    Frames(6);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(world.SceneRoot().ChildCount(), 0u);
}

// A player whose clips have ended leaves the frame loop, and whatever could give it something to play brings it back
// on time: a play, a trigger, a bool a transition waits for. A looping clip keeps it running.
TEST_F(ClipTest, APlayerWithNothingToPlayRestsUntilGivenSomething) {
    Node& win = Window();
    auto& player = *win.Get<ClipPlayer>();
    Node& btn = *win.Find("buyBtn");
    player.Play("curved");
    Frames(7);
    EXPECT_FALSE(player.Resting());
    Frames(1);
    EXPECT_TRUE(player.Resting()) << "from the frame it ends in";
    EXPECT_FLOAT_EQ(btn.LocalPosition().x, 10);

    player.SetTrigger("back");
    EXPECT_FALSE(player.Resting());
    Frames(1);
    EXPECT_EQ(player.Current(1), "hide");
    Frames(2);
    EXPECT_FLOAT_EQ(btn.LocalPosition().y, 2);
    EXPECT_TRUE(player.Resting());

    // Ended on a clip that a bool leads away from: resting while the bool says no, off at once when it says yes.
    player.Play("idle", {.loop = false});
    Frames(3);
    EXPECT_TRUE(player.Resting());
    player.SetBool("open", true);
    Frames(1);
    EXPECT_EQ(player.Current(), "show");
    EXPECT_FALSE(player.Resting());

    player.SetBool("open", false);
    player.Play("idle");
    Frames(12);
    EXPECT_FALSE(player.Resting()) << "a loop plays on";
    player.Stop(0);
    Frames(1);
    EXPECT_TRUE(player.Resting());
    player.Play("curved", {.normalizedTime = 0.5f});
    Frames(1);
    EXPECT_FLOAT_EQ(btn.LocalPosition().x, 6.25f);
}

TEST_F(ClipTest, WhatNoKeyNamesKeepsItsValueAndAFadeStartsFromThePoseShown) {
    Node& win = *Build(R"(<Node id="Win">
  <Node id="piece"/>
  <Clip name="grow" length="1">
    <Track node="piece" position="0:1,2 1:3,4" scale="0:2 1:4"/>
  </Clip>
  <Clip name="level" length="1"><Track node="piece" rotation="0:0 1:0"/></Clip>
</Node>)");
    auto& player = *win.Get<ClipPlayer>();
    Node& piece = *win.Find("piece");
    piece.SetLocalPosition(glm::vec3(0, 0, -5));
    piece.SetLocalScale(glm::vec3(1, 1, 7));
    player.Play("grow", {.normalizedTime = 0.5f});
    player.Advance(0);
    EXPECT_EQ(piece.LocalPosition(), glm::vec3(2, 3, -5));
    EXPECT_EQ(piece.LocalScale(), glm::vec3(3, 3, 7));

    piece.SetLocalRotation(90);
    player.CrossFade("level", 1);
    Frames(4);
    EXPECT_FLOAT_EQ(piece.LocalEuler().z, 45);
    Frames(4);
    EXPECT_FLOAT_EQ(piece.LocalEuler().z, 0);
}

TEST_F(ClipTest, AClipThatAStepStartsMidPoseTakesOverTheLayer) {
    Node& win = *Build(R"(<Node id="Win">
  <Node id="a"/>
  <Node id="shown" script="PlaysAfterOnEnable" active="false"/>
  <Node id="b"/>
  <Clip name="before" length="1">
    <Track node="a" position="0:1,1 1:2,2"/>
    <Track node="shown" active="0:false 0.5:true"/>
    <Track node="b" scale="0:1 1:3"/>
  </Clip>
  <Clip name="after" length="1">
    <Track node="b" position="0:5,0 1:6,0"/>
    <Track node="a" scale="0:2 1:4"/>
    <Track node="shown" rotation="0:0 1:90"/>
  </Clip>
</Node>)");
    auto& player = *win.Get<ClipPlayer>();
    Node& a = *win.Find("a");
    Node& b = *win.Find("b");
    player.Play("before");
    Frames(3);
    EXPECT_EQ(a.LocalPosition(), glm::vec3(1.375f, 1.375f, 0));
    Frames(1);  // at 0.5 the step shows the node, whose script starts "after" in the middle of the pose
    EXPECT_EQ(player.Current(), "after");
    EXPECT_EQ(a.LocalScale(), glm::vec3(2, 2, 1));
    Frames(4);
    EXPECT_EQ(b.LocalPosition(), glm::vec3(5.5f, 0, 0));
    EXPECT_EQ(a.LocalScale(), glm::vec3(3, 3, 1));
    EXPECT_FLOAT_EQ(win.Find("shown")->LocalEuler().z, 45);
    Frames(4);
    EXPECT_EQ(b.LocalPosition(), glm::vec3(6, 0, 0));
    EXPECT_TRUE(player.Finished());
}

TEST_F(ClipTest, BrokenClipsAreReportedWithFileAndLine) {
    ExpectLoggedErrors(
        {"Win.xml:3", "Win.xml:4", "Win.xml:5", "Win.xml:6", "Win.xml:7: a clip track of 'Win' names no node 'ghost'"});
    Node* win = Build(R"(<Node id="Win">
  <Node id="a"/>
  <Clip name="x"><Track node="a" wobble="0:1"/></Clip>
  <Clip name="y"><Track node="a" scale="0:1 zz"/></Clip>
  <Clip length="1"/>
  <Transition from="*" to="x"/>
  <Clip name="z"><Track node="ghost" scale="0:1"/></Clip>
</Node>)");
    ASSERT_NE(win, nullptr);
    // What was well written still plays.
    EXPECT_TRUE(win->Get<ClipPlayer>()->HasClip("y"));
    // A track whose node is missing is found out by the check (or when the clip first plays), once.
    EXPECT_EQ(win->Get<ClipPlayer>()->CheckTracks(), 1);
    win->Get<ClipPlayer>()->Play("z");
    Frames(2);
}

}  // namespace
}  // namespace vr::test
