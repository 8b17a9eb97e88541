/*
 * Checks a queue that takes callbacks from several threads and runs them on the thread that drains
 * it. A drain runs what was waiting when it began, in order, and returns how many that was.
 */
#include "engine/base/MainThreadQueue.h"

#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace vr {
namespace {

TEST(MainThreadQueue, DrainsInOrderAndLeavesLaterPostsForTheNextDrain) {
    MainThreadQueue queue;
    std::vector<int> ran;
    queue.Post([&] { ran.push_back(1); });
    queue.Post([&] {
        ran.push_back(2);
        // Posted from inside a running callback, so it must wait for the next drain. Otherwise a
        // callback that posts itself again could keep one drain going forever.
        queue.Post([&] { ran.push_back(4); });
    });
    queue.Post([&] { ran.push_back(3); });
    EXPECT_EQ(queue.Drain(), 3u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(queue.Pending(), 1u);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(queue.Drain(), 0u);
}

TEST(MainThreadQueue, AThrowingCallbackIsLoggedAndTheRestStillRun) {
    test::ExpectLoggedErrors({"main-thread callback failed: boom"});
    MainThreadQueue queue;
    int after = 0;
    queue.Post([] { throw std::runtime_error("boom"); });
    queue.Post([&] { ++after; });
    queue.Drain();
    EXPECT_EQ(after, 1);
}

TEST(MainThreadQueue, KeepsEachThreadsOrderUnderConcurrentPosts) {
    MainThreadQueue queue;
    constexpr int kThreads = 4, kEach = 2000;
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // The lists need no lock: the workers post, and the callbacks that write to 'seen' run
            // on the draining thread.
            for (int i = 0; i < kEach; ++i) queue.Post([&seen, t, i] { seen[t].push_back(i); });
        });
    size_t ran = 0;
    // Drains while the workers are still posting. The bound on rounds turns a lost callback into a
    // failed count instead of a hang; the drain after the joins takes what is left.
    for (int round = 0; round < 100000 && ran < size_t{kThreads * kEach}; ++round) ran += queue.Drain();
    for (auto& thread : threads) thread.join();
    ran += queue.Drain();
    EXPECT_EQ(ran, size_t{kThreads * kEach});
    for (auto& list : seen) {
        ASSERT_EQ(list.size(), size_t{kEach});
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
    }
}

}  // namespace
}  // namespace vr
