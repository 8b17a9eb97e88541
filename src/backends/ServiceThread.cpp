#include "backends/ServiceThread.h"

#include "engine/base/Log.h"

#include <chrono>

namespace vr {

namespace {

// A task that waits for its time polls the clock, which may be virtual.
constexpr auto kDuePoll = std::chrono::milliseconds(2);

}  // namespace

ServiceThread::ServiceThread(const MonotonicClock& clock, MainThreadQueue& mainThread, std::function<void()> idle,
                             std::chrono::milliseconds idleEvery)
    : clock_(clock), mainThread_(mainThread), idle_(std::move(idle)), idleEvery_(idleEvery), thread_([this] {
          Loop();
      }) {}

ServiceThread::~ServiceThread() { Stop(); }

void ServiceThread::Stop() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        tasks_.clear();
        Publish();
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void ServiceThread::After(int64_t delayMs, std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        tasks_.emplace(clock_.NowMs() + std::max<int64_t>(delayMs, 0), std::move(work));
        Publish();
    }
    changed_.notify_all();
}

void ServiceThread::Publish() {
    settledBefore_.store(running_ ? INT64_MIN : tasks_.empty() ? INT64_MAX : tasks_.begin()->first);
}

void ServiceThread::Settle() {
    // As the test below would answer under the lock: nothing runs and the first task is not due yet.
    if (clock_.NowMs() < settledBefore_.load()) return;
    std::unique_lock lock(mutex_);
    const int64_t now = clock_.NowMs();
    auto settled = [&] { return stop_ || (!running_ && (tasks_.empty() || tasks_.begin()->first > now)); };
    // Most frames find nothing due, and then there is no one to wake.
    if (settled()) return;
    changed_.notify_all();
    changed_.wait(lock, settled);
}

void ServiceThread::WaitIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stop_ || (!running_ && tasks_.empty()); });
}

void ServiceThread::Run(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        Log::Error("a local service failed: {}", e.what());
    }
}

void ServiceThread::Loop() {
    std::unique_lock lock(mutex_);
    auto idleDue = std::chrono::steady_clock::now() + idleEvery_;
    while (!stop_) {
        if (tasks_.empty()) {
            // Nothing to wait for but new work, or the idle step's time.
            if (!idle_)
                changed_.wait(lock);
            else if (std::chrono::steady_clock::now() < idleDue)
                changed_.wait_until(lock, idleDue);
            else {
                lock.unlock();
                Run(idle_);
                lock.lock();
                idleDue = std::chrono::steady_clock::now() + idleEvery_;
            }
            continue;
        }
        if (tasks_.begin()->first > clock_.NowMs()) {
            changed_.wait_for(lock, kDuePoll);
            continue;
        }
        auto task = std::move(tasks_.begin()->second);
        tasks_.erase(tasks_.begin());
        running_ = true;
        Publish();
        lock.unlock();
        Run(task);
        if (idle_) Run(idle_);
        lock.lock();
        running_ = false;
        Publish();
        idleDue = std::chrono::steady_clock::now() + idleEvery_;
        changed_.notify_all();
    }
}

}  // namespace vr
