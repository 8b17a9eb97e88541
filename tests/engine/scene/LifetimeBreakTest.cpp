// Attempts to break the lifetime rules: hooks that move, destroy or re-parent things while the engine walks them.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "support/TestLog.h"

namespace vr::test {
namespace {

// On disable, moves its own node under `haven`, as a window hands a borrowed button back to its owner.
class HandsBack : public Component {
    VR_COMPONENT(HandsBack, Component)
public:
    // While this is unset or its node is gone, Get() gives null and the component's node stays
    // where it is.
    Ref<Node> haven;
    int updates = 0;

protected:
    void Update(float) override { ++updates; }
    void OnDisable() override {
        if (Node* h = haven.Get()) GetNode().SetParent(h);
    }
};

class Waiter : public Component {
    VR_COMPONENT(Waiter, Component)
public:
    Routine WaitFor(Ref<Node> watched) {
        // The lambda holds its own Ref and goes through it at each check. Once the watched node is
        // dead the check itself throws, so the error comes out of the wait's condition and not out
        // of the routine's body.
        co_await Until([watched] { return watched->Name() == "never"; });
        Journal().push_back("waiter resumed");
    }
};

// On destroy, destroys a node it is linked to, as a piece takes its effect with it.
class TakesLinkedAlong : public Component {
    VR_COMPONENT(TakesLinkedAlong, Component)
public:
    Ref<Node> linked;

protected:
    void OnDestroy() override {
        // The linked node may already be dying in the same pass, which is the case the sibling
        // test below sets up.
        if (Node* n = linked.Get()) GetWorld().Destroy(*n);
    }
};

// "borrowed" is child 0 and "own" child 1. When "borrowed" leaves from inside its OnDisable, "own"
// slides to place 0, and a walk that simply stepped on to place 1 would miss it.
TEST_F(SceneTest, ChildLeavingDuringDeactivationDoesNotHideItsSiblingFromTheWalk) {
    Node& haven = world.CreateNode("haven");
    Node& window = world.CreateNode("window");
    window.AddChild("borrowed").Add<HandsBack>().haven = Ref<Node>(haven);
    AddRecorder(window.AddChild("own"), "own");
    Journal().clear();

    window.SetActive(false);

    ASSERT_EQ(window.Find("borrowed"), nullptr);
    // The new parent is active, so the node counts as active again although the walk had begun to
    // turn it off.
    EXPECT_TRUE(haven.Find("borrowed")->ActiveInHierarchy());
    Node* own = window.Find("own");
    EXPECT_FALSE(own->ActiveInHierarchy());
    // The whole journal is compared, so a second OnDisable for "own" would fail here as well.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"own.OnDisable"}));
}

TEST_F(SceneTest, ChildHandedBackWhileItsWindowDiesLivesOn) {
    Node& haven = world.CreateNode("haven");
    Node& window = world.CreateNode("window");
    window.AddChild("borrowed").Add<HandsBack>().haven = Ref<Node>(haven);
    Frame();
    // Destroy only marks the window. Its OnDisable hooks, and with them the move to haven, run
    // within the next Frame.
    world.Destroy(window);
    Frame();

    Node* borrowed = haven.Find("borrowed");
    ASSERT_NE(borrowed, nullptr);
    auto* kept = borrowed->Get<HandsBack>();
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->IsActiveAndEnabled());
    // Updates from earlier frames are already counted. Exactly one more per frame shows that the
    // saved component is still in the update loop, and in it once.
    int before = kept->updates;
    Frame();
    EXPECT_EQ(kept->updates, before + 1);
}

TEST_F(SceneTest, RoutineConditionOnADeadRefEndsOnlyThatRoutine) {
    ExpectLoggedErrors({"gone"});
    Node& watched = world.CreateNode("watched");
    Node& host = world.CreateNode("host");
    auto& waiter = host.Add<Waiter>();
    AddRecorder(world.CreateNode("late"), "late");
    Frame();
    RoutineHandle handle = waiter.StartRoutine(waiter.WaitFor(Ref<Node>(watched)));
    // Destroy would keep the node usable until the frame's end. The immediate form makes the Ref
    // dead before the condition is next checked.
    world.DestroyImmediate(watched);
    Journal().clear();

    Frame();

    EXPECT_FALSE(world.Routines().IsRunning(handle));
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "late.LateUpdate"), Journal().end());
    Frame();
}

TEST_F(SceneTest, DelayedCallThrowingAnythingIsCaught) {
    ExpectLoggedErrors({"delayed call"});
    Node& n = world.CreateNode("n");
    AddRecorder(n, "n");
    // An int is no std::exception, so a handler for that type alone would let it through. With a
    // delay of 0 the call runs in the next Frame.
    world.Calls().After(0, [] { throw 42; });
    Frame();
    // Clearing after the frame that threw means the entry found below comes from the frame after
    // it.
    Journal().clear();
    Frame();
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "n.LateUpdate"), Journal().end());
}

TEST_F(SceneTest, DestroyHandlerDestroyingADyingSiblingRunsEachDestroyOnce) {
    Node& window = world.CreateNode("window");
    Node& first = window.AddChild("first");
    AddRecorder(first, "first");
    // The taker stands between "first" and "last": its hook destroys a sibling that is dying with
    // the same window, and the walk must still reach the others once each.
    window.AddChild("taker").Add<TakesLinkedAlong>().linked = Ref<Node>(first);
    AddRecorder(window.AddChild("last"), "last");
    Frame();
    Journal().clear();

    world.Destroy(window);
    Frame();

    auto count = [](const std::string& entry) { return std::count(Journal().begin(), Journal().end(), entry); };
    EXPECT_EQ(count("first.OnDestroy"), 1);
    EXPECT_EQ(count("last.OnDestroy"), 1);
}

}  // namespace
}  // namespace vr::test
