/*
 * Collects callbacks under a lock and runs them in batches on the draining thread.
 */
#include "engine/base/MainThreadQueue.h"

#include "engine/base/Log.h"

#include <exception>

namespace vr {

void MainThreadQueue::Post(Callback callback) {
    if (!callback) return;
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(callback));
    any_.store(true);
}

size_t MainThreadQueue::Drain() {
    if (!any_.load()) return 0;
    std::vector<Callback> batch;
    {
        // Swapping the batch out lets callbacks run without the lock, so one that posts does not
        // deadlock. The flag is cleared under the same lock, or a concurrent Post could be left
        // unnoticed.
        std::lock_guard lock(mutex_);
        batch.swap(queued_);
        any_.store(false);
    }
    for (auto& callback : batch) {
        try {
            callback();
        } catch (const std::exception& e) {
            Log::Error("main-thread callback failed: {}", e.what());
        } catch (...) {
            Log::Error("main-thread callback failed with an unknown exception");
        }
    }
    return batch.size();
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return queued_.size();
}

}  // namespace vr
