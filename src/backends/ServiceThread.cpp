#include "backends/ServiceThread.h"

#include "engine/base/Log.h"

#include <chrono>

namespace vr {

ServiceThread::ServiceThread(const MonotonicClock& clock, MainThreadQueue& mainThread)
    : clock_(clock), mainThread_(mainThread), thread_([this] { Loop(); }) {}

ServiceThread::~ServiceThread() { Stop(); }

void ServiceThread::Stop() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        tasks_.clear();
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void ServiceThread::After(int64_t delayMs, std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        tasks_.emplace(clock_.NowMs() + std::max<int64_t>(delayMs, 0), std::move(work));
    }
    changed_.notify_all();
}

void ServiceThread::Settle() {
    std::unique_lock lock(mutex_);
    const int64_t now = clock_.NowMs();
    auto settled = [&] { return stop_ || (!running_ && (tasks_.empty() || tasks_.begin()->first > now)); };
    // Most frames find nothing due, and then there is no one to wake.
    if (settled()) return;
    changed_.notify_all();
    changed_.wait(lock, settled);
}

void ServiceThread::Loop() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        if (tasks_.empty() || tasks_.begin()->first > clock_.NowMs()) {
            // The clock may be virtual, so poll it as well as waiting to be told.
            changed_.wait_for(lock, std::chrono::milliseconds(2));
            continue;
        }
        auto task = std::move(tasks_.begin()->second);
        tasks_.erase(tasks_.begin());
        running_ = true;
        lock.unlock();
        try {
            task();
        } catch (const std::exception& e) {
            Log::Error("a local service failed: {}", e.what());
        }
        lock.lock();
        running_ = false;
        changed_.notify_all();
    }
}

}  // namespace vr
