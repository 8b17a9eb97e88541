/*
 * Runs routines and delayed calls on a clock that moves only when a test ticks the world, and
 * judges them by what they journal or count. Sequencer supplies the coroutines, which a test
 * starts through their host component, while delayed calls go through the world's call list or a
 * component that owns them. The fixture turns a span of seconds into a row of equal frames, so
 * each expected entry can be worked out by adding up steps.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "support/TestLog.h"

#include <memory>
#include <string>

namespace vr::test {
namespace {

using J = std::vector<std::string>;

class Sequencer : public Component {
    VR_COMPONENT(Sequencer, Component)
public:
    // The name is taken by value so that it lives in the coroutine's frame. A reference to the
    // caller's temporary would dangle after the first wait.
    Routine Steps(std::string name) {
        Journal().push_back(name + ":start");
        co_await Seconds(0.5);
        Journal().push_back(name + ":half");
        // The inner routine's first step runs in the same frame as "half", and this one goes on in
        // the frame in which the inner one ends.
        co_await Inner(name);
        Journal().push_back(name + ":after-inner");
        co_await FixedFrames(15);
        Journal().push_back(name + ":quarter");
    }
    Routine Inner(std::string name) {
        Journal().push_back(name + ":inner");
        co_await NextFrame();
        Journal().push_back(name + ":inner-done");
    }
    Routine Fails() {
        co_await NextFrame();
        throw std::runtime_error("broken step");
    }
    // Counts before it waits, so starting it gives 1 and each frame after that adds one. It never
    // ends by itself, and the int must live as long as frames are run.
    Routine Counts(int* counter) {
        while (true) {
            ++*counter;
            co_await NextFrame();
        }
    }
};

struct TimeTest : SceneTest {
    void RunFor(double seconds, float dt = 0.05f) {
        // At the default step 0.45 s is nine frames. A span that is no whole number of steps gets
        // a further frame to cover the rest.
        for (double t = 0; t < seconds - 1e-9; t += dt) Frame(dt);
    }
};

TEST_F(TimeTest, RoutineRunsFirstStepAtOnceAndWaitsOnGameTime) {
    auto& s = world.CreateNode("host").Add<Sequencer>();
    s.StartRoutine(s.Steps("a"));
    EXPECT_EQ(Journal(), (J{"a:start"}));
    // Nine frames reach 0.45 s, short of the 0.5 s wait; the single frame after them reaches it.
    RunFor(0.45);
    EXPECT_EQ(Journal().size(), 1u);
    Frame(0.05f);
    EXPECT_EQ(Journal(), (J{"a:start", "a:half", "a:inner"}));
    Frame(0.05f);
    EXPECT_EQ(Journal(), (J{"a:start", "a:half", "a:inner", "a:inner-done", "a:after-inner"}));
    RunFor(0.2);
    EXPECT_EQ(Journal().size(), 5u);  // 15 fixed frames are 0.25 s
    RunFor(0.05);
    EXPECT_EQ(Journal().back(), "a:quarter");
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(TimeTest, TimeScaleSlowsGameWaits) {
    auto& s = world.CreateNode("host").Add<Sequencer>();
    // At half speed 0.9 s of frames is 0.45 s of game time, still short of the 0.5 s wait. The
    // further 0.2 s bring it to 0.55 s.
    world.Clock().timeScale = 0.5f;
    s.StartRoutine(s.Steps("a"));
    RunFor(0.9);
    EXPECT_EQ(Journal().size(), 1u);
    RunFor(0.2);
    EXPECT_EQ(Journal()[1], "a:half");
}

TEST_F(TimeTest, RoutineEndsWhenItsHostDiesOrHides) {
    Node& host = world.CreateNode("host");
    auto& s = host.Add<Sequencer>();
    int counter = 0;
    s.StartRoutine(s.Counts(&counter));
    Frame();
    EXPECT_EQ(counter, 2);
    host.SetActive(false);  // pooled: routines stop
    Frame();
    EXPECT_EQ(counter, 2);
    host.SetActive(true);
    s.StartRoutine(s.Steps("b"));
    // The host goes at the end of the first frame below, long before the 0.5 s wait is over, so
    // "b:half" is never written.
    world.Destroy(host);  // dies while waiting
    RunFor(2);
    EXPECT_EQ(Journal(), (J{"b:start"}));
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(TimeTest, ThrowEndsOnlyThatRoutine) {
    ExpectLoggedErrors({"broken step"});
    auto& s = world.CreateNode("host").Add<Sequencer>();
    int counter = 0;
    s.StartRoutine(s.Fails());
    // Started after the failing routine, so the throw comes with this one still to be served. One
    // step at the start and two frames make 3.
    s.StartRoutine(s.Counts(&counter));
    Frame();
    Frame();
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(world.Routines().Count(), 1u);
}

TEST_F(TimeTest, StopByHandle) {
    auto& s = world.CreateNode("host").Add<Sequencer>();
    int counter = 0;
    auto h = s.StartRoutine(s.Counts(&counter));
    EXPECT_TRUE(world.Routines().IsRunning(h));
    s.StopRoutine(h);
    Frame();
    EXPECT_EQ(counter, 1);
    EXPECT_FALSE(world.Routines().IsRunning(h));
}

TEST_F(TimeTest, DelayedCallsOrderAndNeverRunInTheFrameTheyAreMade) {
    auto& calls = world.Calls();
    // "b" and "c" are due together and keep the order they were made in; "a" is made after them
    // but due sooner.
    calls.After(0.1f, [] { Journal().push_back("b"); });
    calls.After(0.1f, [] { Journal().push_back("c"); });
    calls.After(0.05f, [] { Journal().push_back("a"); });
    // A negative delay acts as none: the call runs in the next frame. The one it makes inside
    // waits for the frame after, where its due time of about 0.01 s puts it ahead of "a".
    calls.After(-1, [&calls] {
        Journal().push_back("neg");
        calls.After(0, [] { Journal().push_back("zero-made-inside"); });
    });
    Frame(0.01f);
    EXPECT_EQ(Journal(), (J{"neg"}));
    Frame(0.2f);
    EXPECT_EQ(Journal(), (J{"neg", "zero-made-inside", "a", "b", "c"}));
}

TEST_F(TimeTest, OwnedCallsOutliveHidingAndEndWithTheOwner) {
    Node& piece = world.CreateNode("piece");
    auto& c = piece.Add<Quiet>();
    c.After(0.5f, [] { Journal().push_back("counted"); });
    // Hiding the node stops routines but not calls owned by its component; only the owner's death
    // ends those.
    piece.SetActive(false);  // returned to the pool
    RunFor(0.6);
    EXPECT_EQ(Journal(), (J{"counted"}));
    c.After(0.5f, [] { Journal().push_back("never"); });
    world.Destroy(piece);
    RunFor(1);
    EXPECT_EQ(Journal(), (J{"counted"}));
}

TEST_F(TimeTest, CancelRunNowRepeatAndSceneSwitch) {
    auto& calls = world.Calls();
    auto id = calls.After(5, [] { Journal().push_back("now"); });
    // With true the call is run as it is cancelled: "now" is journalled though its 5 s never pass.
    // The second Cancel finds nothing, so it returns false and runs nothing.
    EXPECT_TRUE(calls.Cancel(id, true));
    EXPECT_FALSE(calls.Cancel(id, true));
    int ticks = 0;
    calls.Every(0, 0.25f, [&ticks] { ++ticks; });
    calls.After(1, [] { Journal().push_back("scene"); });
    calls.After(
        1, [] { Journal().push_back("global"); }, CallOptions{.life = CallLife::Global});
    // The repeat is due at 0, 0.25 and 0.5 s, which makes three ticks. Both calls due at 1 s are
    // still waiting when the scene is cleared.
    RunFor(0.55);
    EXPECT_EQ(ticks, 3);
    world.ClearScene();
    RunFor(1);
    EXPECT_EQ(Journal(), (J{"now", "global"}));
    EXPECT_EQ(ticks, 3);  // the repeat was bound to the scene too
}

// Calls made after others have gone reuse their places: each still runs once, in its order, and what a call holds
// goes as it runs, is cancelled or ends with the scene, not when its place is taken again.
TEST_F(TimeTest, CallsInThePlacesOfCallsGoneRunInOrderAndLetGoOfWhatTheyHeld) {
    auto& calls = world.Calls();
    const auto held = std::make_shared<int>(0);
    for (int round = 0; round < 3; ++round) {
        Journal().clear();
        // The delays run from 0 to 0.06 s in seven groups, so the expected order is 0, 7, 14 up to
        // 294, then 1, 8 and so on.
        for (int i = 0; i < 300; ++i)
            calls.After(0.01f * static_cast<float>(i % 7), [held, i] { Journal().push_back(std::to_string(i)); });
        const CallId cancelled = calls.After(0.5f, [held] { Journal().push_back("cancelled"); });
        calls.After(0.5f, [held] { Journal().push_back("scene"); });
        // The 300 numbered calls, the one to cancel, the scene's one and the local pointer make
        // 303.
        EXPECT_EQ(held.use_count(), 303);
        RunFor(0.1, 0.01f);
        ASSERT_EQ(Journal().size(), 300u);
        for (size_t k = 1; k < Journal().size(); ++k) {
            const int before = std::stoi(Journal()[k - 1]), after = std::stoi(Journal()[k]);
            EXPECT_TRUE(before % 7 < after % 7 || (before % 7 == after % 7 && before < after))
                << "round " << round << ": " << before << " ran before " << after;
        }
        EXPECT_EQ(held.use_count(), 3) << "the calls that ran let go";
        EXPECT_TRUE(calls.Cancel(cancelled));
        EXPECT_EQ(held.use_count(), 2) << "a cancelled call lets go";
        world.ClearScene();
        EXPECT_EQ(held.use_count(), 1) << "the scene's calls let go as it ends";
        EXPECT_EQ(calls.Count(), 0u);
    }
}

TEST_F(TimeTest, CallKilledInsideItsOwnRun) {
    auto& calls = world.Calls();
    CallId self;
    int runs = 0;
    // The id is known only once Every has returned, so the lambda captures self by reference. That
    // works because the first run waits for a frame, even with a delay of 0.
    self = calls.Every(0, 0.1f, [&] {
        ++runs;
        calls.Cancel(self);
    });
    RunFor(1);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace vr::test
