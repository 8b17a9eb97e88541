/*
 * Runs a whole test app frame by frame and checks when actions handed to the main thread are run.
 * The first test queues them from a worker thread and watches their order, one a frame; the second
 * gives them delays and stops the world's time scale to hold the counting still.
 */
#include "app/ActionMgr.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/TestApp.h"
#include "support/TestLog.h"

namespace vr {
namespace {

TEST(ActionMgr, OneActionAFrameInOrderAndAThrowDropsOnlyItself) {
    test::TestApp app({270, 480});
    app.Frames(1);
    ASSERT_NE(ActionMgr::Instance(), nullptr);
    std::vector<int> ran;
    std::thread worker([&ran] {
        ActionMgr::AddMTAction([&ran] { ran.push_back(1); });
        ActionMgr::AddMTAction([] { throw std::runtime_error("cloud answer broke"); });
        ActionMgr::AddMTAction([&ran] {
            ran.push_back(3);
            ActionMgr::AddMTAction([&ran] { ran.push_back(4); });
        });
    });
    // Joining first puts all three in the queue before the next frame. The fourth is added when
    // the third runs, so it waits one more frame.
    worker.join();
    test::ExpectLoggedErrors({"支线程到主线程的委托报错:cloud answer broke"});
    app.Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    app.Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    app.Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    app.Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4}));
}

TEST(ActionMgr, DelayedActionsCountGameTime) {
    test::TestApp app({270, 480});
    app.Frames(1);
    std::vector<std::string> ran;
    ActionMgr::AddMTAction([&ran] { ran.push_back("a"); }, 0.2f);
    app.Frames(1);  // taken over; starts counting
    // Handed over one frame later, so one frame shorter: 11 frames against 12.
    ActionMgr::AddMTAction([&ran] { ran.push_back("b"); }, 0.2f - 1.0f / 60);
    app.GetEngine().GetWorld().Clock().timeScale = 0;
    app.Seconds(1);
    EXPECT_TRUE(ran.empty());  // time stands still
    app.GetEngine().GetWorld().Clock().timeScale = 1;
    app.Frames(10);
    EXPECT_TRUE(ran.empty());
    app.Frames(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));  // due in one frame, in list order
}

}  // namespace
}  // namespace vr
