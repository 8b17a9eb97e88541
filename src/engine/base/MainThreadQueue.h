// Callbacks that other threads hand to the main thread: workers Post, and the frame loop Drains once a frame.
#pragma once
#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace vr {

class MainThreadQueue {
public:
    using Callback = std::function<void()>;

    // Safe from any thread, including from inside a callback being drained (that one then runs at the next Drain).
    void Post(Callback callback);

    // Main thread only. Runs, in the order posted, what was queued before the call; a callback that throws is logged
    // as an error and the rest still run. Returns how many ran.
    size_t Drain();

    size_t Pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<Callback> queued_;
    // Whether anything may be queued: most frames find nothing handed in, and then take no lock.
    std::atomic<bool> any_ = false;
};

}  // namespace vr
