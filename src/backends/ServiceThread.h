// The thread that the local stand-ins of outside services answer from, as the real ones would. Work is due at a
// time on the game's monotonic clock (virtual in the driver), and the frame settles it before handing answers over,
// so that the same seed and inputs give the same game even though answers come from another thread.
#pragma once
#include "engine/base/Clock.h"
#include "engine/base/MainThreadQueue.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace vr {

class ServiceThread {
public:
    // `idle`, when given, runs on the service thread after each task, and every `idleEvery` of real time while no
    // task waits: the cloud stores look for other installs' changes so.
    ServiceThread(const MonotonicClock& clock, MainThreadQueue& mainThread, std::function<void()> idle = {},
                  std::chrono::milliseconds idleEvery = {});
    ~ServiceThread();
    ServiceThread(const ServiceThread&) = delete;
    ServiceThread& operator=(const ServiceThread&) = delete;

    // Runs `work` on the service thread once `delayMs` have passed; tasks due together run in the order given.
    void After(int64_t delayMs, std::function<void()> work);
    // From the service thread (or any): hands `answer` to the main thread.
    void Answer(std::function<void()> answer) { mainThread_.Post(std::move(answer)); }
    // Main thread, once a frame before the queue drains: waits until every task now due has run.
    void Settle();
    // Waits until every task given so far has run, however far ahead it is due (tests).
    void WaitIdle();
    // Ends the thread; tasks not yet run are dropped. The destructor does it too.
    void Stop();

private:
    void Loop();
    static void Run(const std::function<void()>& work);
    // Under the lock, after the tasks or the running flag change: what a settle needs to know without the lock.
    void Publish();

    const MonotonicClock& clock_;
    MainThreadQueue& mainThread_;
    const std::function<void()> idle_;
    const std::chrono::milliseconds idleEvery_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::multimap<int64_t, std::function<void()>> tasks_;
    bool running_ = false;  // a task is running now
    bool stop_ = false;
    // The time of the first task while none runs, the lowest time while one runs: a settle whose time is before it
    // has nothing due to wait for. Most frames find nothing due, and then take no lock.
    std::atomic<int64_t> settledBefore_ = INT64_MAX;
    std::thread thread_;
};

}  // namespace vr
