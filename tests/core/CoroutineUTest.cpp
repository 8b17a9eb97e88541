/*
 * Checks that waits are shared only while their tables are held, and that delayed calls follow
 * game time and stop when the scene or level ends. Waits are compared by identity: two equal
 * requests give either one object or two. Each test builds its own app, steps it by frames or
 * seconds and counts callbacks.
 */
#include "core/CoroutineU.h"
#include "core/WaitForSecondsU.h"
#include "engine/scene/World.h"
#include "play/flow/LevelLogic.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace vr {
namespace {

TEST(WaitForSecondsU, CachesOnlyInsideALevel) {
    test::TestApp app;
    EXPECT_NE(WaitForSecondsU::GetWaitByTime(0.3f), WaitForSecondsU::GetWaitByTime(0.3f));
    WaitForSecondsU::Init();
    EXPECT_EQ(WaitForSecondsU::GetWaitByTime(0.3f), WaitForSecondsU::GetWaitByTime(0.3f));
    EXPECT_EQ(WaitForSecondsU::GetWaitByTime(0.015f), WaitForSecondsU::GetWaitByTime(0.015f));
    // Half a millisecond over a whole one is enough to get a new wait on each call, even with the
    // tables held.
    EXPECT_NE(WaitForSecondsU::GetWaitByTime(0.0155f), WaitForSecondsU::GetWaitByTime(0.0155f));
    EXPECT_EQ(WaitForSecondsU::GetWaitByFrameCount(99), WaitForSecondsU::GetWaitByFrameCount(99));
    auto hundred = WaitForSecondsU::GetWaitByFrameCount(100);
    EXPECT_NE(hundred, WaitForSecondsU::GetWaitByFrameCount(100));
    EXPECT_NEAR(hundred->amount, 100.0 / 60.0, 1e-6);
    WaitForSecondsU::Dispose();
    EXPECT_NE(WaitForSecondsU::GetWaitByTime(0.3f), WaitForSecondsU::GetWaitByTime(0.3f));
}

TEST(WaitForSecondsU, TheLevelControllerHoldsTheTablesForItsLife) {
    test::TestApp app;
    World& world = app.GetEngine().GetWorld();
    int calls = 0;
    // Started before the level exists and due after one second. The level ends within a frame, so
    // the two seconds run later would fire it if it had survived.
    CoroutineU::StartCoroutine(CoroutineU::DelayFixedTimes(1.0f, [&calls] { ++calls; }));
    Node& level = world.CreateNode("LevelLogic");
    level.Add<LevelLogic>();
    EXPECT_EQ(WaitForSecondsU::GetWaitByTime(1.25f), WaitForSecondsU::GetWaitByTime(1.25f));
    world.Destroy(level);
    app.Frames(1);
    EXPECT_NE(WaitForSecondsU::GetWaitByTime(1.25f), WaitForSecondsU::GetWaitByTime(1.25f));
    app.Seconds(2);
    EXPECT_EQ(calls, 0);  // the level's end stopped the shared routines
}

TEST(CoroutineU, DelaysRunOnGameTimeAndEndWithTheScene) {
    test::TestApp app;
    int calls = 0;
    CoroutineU::StartCoroutine(CoroutineU::DelayFixedFrames(6, [&calls] { ++calls; }));
    app.Get().GetEngine().GetWorld().Clock().timeScale = 0.5f;  // six sixtieths of game time are now 12 frames
    // Eleven frames at half speed add up to 11/120 s, just short of the 6/60 s delay; the twelfth
    // reaches it.
    app.Frames(11);
    EXPECT_EQ(calls, 0);
    app.Frames(1);
    EXPECT_EQ(calls, 1);

    CoroutineU::StartCoroutine(CoroutineU::DelayFixedTimes(1.0f, [&calls] { ++calls; }));
    app.GetEngine().GetWorld().ClearScene();  // the runner's scene goes, and its routines with it
    app.Seconds(3);
    EXPECT_EQ(calls, 1);

    CoroutineU::StartCoroutine(CoroutineU::DelayFixedOneFrame([&calls] { ++calls; }));  // a new runner
    app.Frames(1);
    EXPECT_EQ(calls, 2);
    auto handle = CoroutineU::StartCoroutine(CoroutineU::DelayFixedTimes(0.1f, [&calls] { ++calls; }));
    CoroutineU::StopCoroutine(handle);
    CoroutineU::Dispose();
    // A second Dispose, with nothing left to stop, must be harmless.
    CoroutineU::Dispose();
    app.Seconds(1);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace vr
