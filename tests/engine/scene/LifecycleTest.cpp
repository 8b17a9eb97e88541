#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "support/TestLog.h"

namespace vr::test {
namespace {

using J = std::vector<std::string>;

TEST_F(SceneTest, HooksRunInTheirOrder) {
    Node& node = world.CreateNode("a");
    AddRecorder(node, "a");
    EXPECT_EQ(Journal(), (J{"a.Awake", "a.OnEnable"}));  // inside the add
    Frame();
    EXPECT_EQ(Journal(), (J{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
    Journal().clear();
    world.Destroy(node);
    EXPECT_TRUE(Journal().empty());  // at the frame's end
    Frame();
    EXPECT_EQ(Journal(), (J{"a.OnDisable", "a.OnDestroy"}));  // a doomed component updates no more
}

TEST_F(SceneTest, InactiveNodesWakeOnFirstActivation) {
    Node& parent = world.CreateNode("p");
    parent.SetActive(false);
    Node& child = parent.AddChild("c");
    AddRecorder(child, "c");
    Frame();
    EXPECT_TRUE(Journal().empty());
    parent.SetActive(true);
    EXPECT_EQ(Journal(), (J{"c.Awake", "c.OnEnable"}));
    parent.SetActive(false);
    EXPECT_EQ(Journal().back(), "c.OnDisable");
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
}

TEST_F(SceneTest, UpdatesFollowCreationOrderAndNewcomersStartNextFrame) {
    Node& a = world.CreateNode("a");
    AddRecorder(a, "a");
    Node& b = world.CreateNode("b");
    AddRecorder(b, "b");
    Frame();
    Journal().clear();
    Frame();
    EXPECT_EQ(Journal(), (J{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

// Turns a node on from its own Update, as a pool handing out an effect does.
class Waker : public Component {
    VR_COMPONENT(Waker, Component)
public:
    Node* sleeper = nullptr;
    void Update(float) override {
        Journal().push_back("waker.Update");
        if (sleeper) sleeper->SetActive(true);
    }
};

// Idle components (on an inactive node, or disabled) are passed over; one woken during the pass takes its turn in
// the same pass, in creation order, and a component that takes the slot of an idle one that went starts idle.
TEST_F(SceneTest, IdleComponentsArePassedOverAndWakeInTheirTurn) {
    Node& wakerNode = world.CreateNode("w");
    auto& waker = static_cast<Waker&>(wakerNode.Attach(std::make_unique<Waker>()));
    Node& sleeper = world.CreateNode("s");
    AddRecorder(sleeper, "s");
    Node& disabledNode = world.CreateNode("d");
    Recorder& disabled = AddRecorder(disabledNode, "d");
    Frame();
    sleeper.SetActive(false);
    disabled.SetEnabled(false);
    Journal().clear();
    Frame();
    EXPECT_EQ(Journal(), (J{"waker.Update"}));

    waker.sleeper = &sleeper;
    Journal().clear();
    Frame();
    EXPECT_EQ(Journal(), (J{"waker.Update", "s.OnEnable", "s.Update", "s.LateUpdate"}));

    waker.sleeper = nullptr;
    disabled.SetEnabled(true);
    Journal().clear();
    Frame();
    EXPECT_EQ(Journal(), (J{"waker.Update", "s.Update", "d.Update", "s.LateUpdate", "d.LateUpdate"}));

    // Many idle components come and go over frames; those that take their slots stay idle until turned on.
    Node& shelf = world.CreateNode("shelf");
    shelf.SetActive(false);
    for (int round = 0; round < 100; ++round) {
        Node& item = shelf.AddChild("item");
        AddRecorder(item, "idle");
        Frame();
        world.DestroyImmediate(item);
    }
    Node& late = shelf.AddChild("late");
    AddRecorder(late, "late");
    Journal().clear();
    Frame();
    EXPECT_EQ(Journal(), (J{"waker.Update", "s.Update", "d.Update", "s.LateUpdate", "d.LateUpdate"}));
    shelf.SetActive(true);
    Journal().clear();
    Frame();
    EXPECT_EQ(Journal(), (J{"late.Start", "waker.Update", "s.Update", "d.Update", "late.Update", "s.LateUpdate",
                            "d.LateUpdate", "late.LateUpdate"}));
}

// Wakes another component from its own Update, as a falling jewel's mover or a clip's play would.
class Nudger : public Component {
    VR_COMPONENT(Nudger, Component)
public:
    Component* target = nullptr;
    void Update(float) override {
        Journal().push_back("nudger.Update");
        if (target) target->Wake();
    }
};

// A resting component keeps its place in the order: it is passed over, and once woken runs from the next place the
// loop reaches, in the same frame when that place is still ahead. Disabling and enabling do not wake it, nor does a
// wake let a disabled one run.
TEST_F(SceneTest, ARestingComponentIsPassedOverUntilWokenAndKeepsItsPlace) {
    Node& a = world.CreateNode("a");
    AddRecorder(a, "a");
    Node& n = world.CreateNode("n");
    auto& nudger = static_cast<Nudger&>(n.Attach(std::make_unique<Nudger>()));
    Node& b = world.CreateNode("b");
    Recorder& later = AddRecorder(b, "b");
    Recorder& earlier = *a.Get<Recorder>();
    Frame();
    earlier.Rest();
    later.Rest();
    Journal().clear();
    Frame();
    EXPECT_EQ(Journal(), (J{"nudger.Update"}));

    later.SetEnabled(false);
    later.SetEnabled(true);
    Journal().clear();
    Frame();
    EXPECT_EQ(Journal(), (J{"nudger.Update"})) << "enabling again does not wake it";

    // Woken from ahead of its place: it runs in this frame; from behind it: from the next place, its late update.
    nudger.target = &later;
    Journal().clear();
    Frame();
    EXPECT_EQ(Journal(), (J{"nudger.Update", "b.Update", "b.LateUpdate"}));
    nudger.target = &earlier;
    Journal().clear();
    Frame();
    EXPECT_EQ(Journal(), (J{"nudger.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    nudger.target = nullptr;
    Journal().clear();
    Frame();
    EXPECT_EQ(Journal(), (J{"a.Update", "nudger.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));

    later.Rest();
    later.SetEnabled(false);
    later.Wake();
    Journal().clear();
    Frame();
    EXPECT_EQ(Journal(), (J{"a.Update", "nudger.Update", "a.LateUpdate"})) << "woken while disabled";
    later.SetEnabled(true);
    Journal().clear();
    Frame();
    EXPECT_EQ(Journal(), (J{"a.Update", "nudger.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

// The loop finds the awake among many resting components a word of entries at a time: one woken anywhere down the
// list, on either side of a word's edge or at its very end, runs in its turn in the same frame, and one that rests
// again is passed over.
TEST_F(SceneTest, AComponentWokenFarDownAListOfRestingOnesRunsInItsTurn) {
    Node& n = world.CreateNode("n");
    auto& nudger = static_cast<Nudger&>(n.Attach(std::make_unique<Nudger>()));
    std::vector<Recorder*> resting;
    for (int i = 0; i < 200; ++i) resting.push_back(&AddRecorder(world.CreateNode("r"), std::to_string(i)));
    Frame();
    for (Recorder* r : resting) r->Rest();
    Journal().clear();
    Frame();
    EXPECT_EQ(Journal(), (J{"nudger.Update"}));
    for (int at : {1, 62, 63, 64, 65, 127, 128, 199}) {
        const std::string tag = std::to_string(at);
        nudger.target = resting[static_cast<size_t>(at)];
        Journal().clear();
        Frame();
        EXPECT_EQ(Journal(), (J{"nudger.Update", tag + ".Update", tag + ".LateUpdate"})) << "woken at " << at;
        nudger.target = nullptr;
        resting[static_cast<size_t>(at)]->Rest();
    }
    resting[64]->Wake();
    resting[199]->Wake();
    Journal().clear();
    Frame();
    EXPECT_EQ(Journal(), (J{"nudger.Update", "64.Update", "199.Update", "64.LateUpdate", "199.LateUpdate"}));
}

// A pool's instance made ahead of play takes, when first handed out, the place in the frame's order that making it
// then would have given it: after all that was made before, its own components in the order they were made. Its old
// places run nothing, and resting, waking, the sweeps after a death and a place taken while running keep it right.
TEST_F(SceneTest, ASubtreePlacedAsMadeNowUpdatesAfterWhatWasMadeBeforeIt) {
    Node& ahead = world.CreateNode("ahead");
    ahead.SetActive(false);
    Recorder& first = AddRecorder(ahead, "p1");
    AddRecorder(ahead.AddChild("kid"), "p2");
    Node& a = world.CreateNode("a");
    AddRecorder(a, "a");
    Node& b = world.CreateNode("b");
    Recorder& later = AddRecorder(b, "b");
    Frame();
    world.PlaceAsMadeNow(ahead);
    ahead.SetActive(true);
    Frame();
    Journal().clear();
    Frame();
    EXPECT_EQ(Journal(), (J{"a.Update", "b.Update", "p1.Update", "p2.Update", "a.LateUpdate", "b.LateUpdate",
                            "p1.LateUpdate", "p2.LateUpdate"}));

    first.Rest();
    later.Rest();
    first.Wake();
    later.Wake();
    world.Destroy(a);
    for (int i = 0; i < 70; ++i) Frame();  // past a sweep of each list
    Journal().clear();
    Frame();
    EXPECT_EQ(Journal(), (J{"b.Update", "p1.Update", "p2.Update", "b.LateUpdate", "p1.LateUpdate", "p2.LateUpdate"}));

    world.PlaceAsMadeNow(b);  // running: it goes on running, from its new place
    AddRecorder(world.CreateNode("c"), "c");
    Frame();
    Journal().clear();
    Frame();
    EXPECT_EQ(Journal(), (J{"p1.Update", "p2.Update", "b.Update", "c.Update", "p1.LateUpdate", "p2.LateUpdate",
                            "b.LateUpdate", "c.LateUpdate"}));
}

// A handler that destroys its own window finishes its method; the window is gone after the frame.
class SelfCloser : public Component {
    VR_COMPONENT(SelfCloser, Component)
public:
    bool finished = false;
    void Close() {
        GetWorld().Destroy(GetNode());
        finished = GetNode().Name() == "window";  // still usable within the frame
    }
};

TEST_F(SceneTest, HandlerDestroyingItsOwnWindowFinishes) {
    Node& parent = world.CreateNode("canvas");
    Node& window = parent.AddChild("window");
    auto& closer = window.Add<SelfCloser>();
    Ref<SelfCloser> ref(closer);
    Ref<Node> windowRef(window);
    closer.Close();
    EXPECT_TRUE(closer.finished);
    EXPECT_TRUE(ref);
    EXPECT_EQ(parent.ChildCount(), 0u);  // left the list at once
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(windowRef);
    EXPECT_TRUE(windowRef.IsSet());
}

class Thrower : public Component {
    VR_COMPONENT(Thrower, Component)
public:
    Ref<Node> gone;

protected:
    void Update(float) override { gone->SetName("boom"); }
};

TEST_F(SceneTest, DeadRefThrowsAndTheLoopGoesOn) {
    ExpectLoggedErrors({"gone"});
    Node& doomed = world.CreateNode("doomed");
    Node& n = world.CreateNode("n");
    n.Add<Thrower>().gone = Ref<Node>(doomed);
    AddRecorder(n, "after");
    world.DestroyImmediate(doomed);
    Frame();
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "after.Update"), Journal().end());
}

TEST_F(SceneTest, DestroyRunsDisableBeforeChildrenDie) {
    Node& root = world.CreateNode("root");
    AddRecorder(root, "root");
    AddRecorder(root.AddChild("kid"), "kid");
    Journal().clear();
    world.DestroyImmediate(root);
    EXPECT_EQ(Journal(), (J{"root.OnDisable", "kid.OnDisable", "root.OnDestroy", "kid.OnDestroy"}));
}

TEST_F(SceneTest, InstantiateCopiesAndRemapsReferences) {
    Node& outside = world.CreateNode("outside");
    Node& tmpl = world.CreateNode("Template");
    tmpl.SetActive(false);
    Node& title = tmpl.AddChild("BG").AddChild("Title");
    auto& rec = AddRecorder(tmpl, "copy");
    auto& inner = AddRecorder(title, "inner");
    rec.target = Ref<Node>(title);
    rec.partner = Ref<Recorder>(inner);
    rec.items = {Ref<Node>(title), Ref<Node>(outside)};
    Journal().clear();

    Node& copy = world.Instantiate(tmpl);
    EXPECT_TRUE(Journal().empty());  // the source was inactive, so is the copy
    copy.SetActive(true);
    EXPECT_EQ(Journal().front(), "copy.Awake");
    auto* copied = copy.Get<Recorder>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copy.Name(), "Template");
    EXPECT_EQ(copied->target.Get(), copy.Find("BG/Title"));
    EXPECT_EQ(copied->partner.Get(), copy.Find("BG/Title")->Get<Recorder>());
    EXPECT_EQ(copied->items[1].Get(), &outside);
    EXPECT_NE(copied->target.Get(), &title);
}

TEST_F(SceneTest, ReparentKeepsWorldPoseAndSurvivesZeroScale) {
    Node& a = world.CreateNode("a");
    a.SetLocalPosition(glm::vec3(2, 3, 0));
    a.SetLocalRotation(90);
    a.SetLocalScale(glm::vec3(2, 2, 0));
    Node& b = world.CreateNode("b");
    b.SetLocalPosition(glm::vec3(5, 1, 0));
    b.SetParent(&a, true);
    glm::vec3 w = b.WorldPosition();
    EXPECT_NEAR(w.x, 5, 1e-4);
    EXPECT_NEAR(w.y, 1, 1e-4);
    EXPECT_NEAR(b.WorldRotationZ(), 0, 1e-4);
    EXPECT_NEAR(b.LossyScale().x, 1, 1e-4);
    EXPECT_TRUE(b.IsChildOf(a));
}

TEST_F(SceneTest, FindsByPathNameAndKind) {
    Node& root = world.CreateNode("Window");
    Node& bg = root.AddChild("BG");
    Node& title = bg.AddChild("Title");
    title.SetActive(false);
    title.Add<Quiet>();
    EXPECT_EQ(root.Find("BG/Title"), &title);
    EXPECT_EQ(root.Find("BG/Nope"), nullptr);
    EXPECT_EQ(root.FindDeep("Title"), &title);
    EXPECT_EQ(root.GetInChildren<Quiet>(false), nullptr);
    EXPECT_NE(root.GetInChildren<Quiet>(true), nullptr);
    EXPECT_EQ(world.FindActive("Title"), nullptr);
    EXPECT_EQ(world.FindActive("BG"), &bg);
    EXPECT_TRUE(Recorder::StaticKind().IsA(Component::StaticKind()));
}

TEST_F(SceneTest, SceneClearKeepsPersistentNodes) {
    Node& manager = world.CreateNode("Manager");
    world.KeepAcrossScenes(manager);
    Ref<Node> screen(world.CreateNode("Screen"));
    world.ClearScene();
    EXPECT_FALSE(screen);
    EXPECT_EQ(world.FindActive("Manager"), &manager);
}

}  // namespace
}  // namespace vr::test
