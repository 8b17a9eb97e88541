// Shows every line the game logs to a watcher and then passes it on to the sink it replaced, for as long as it lives.
// The log calls its sink under its own lock, from any thread; the watcher is called under the tap's lock, so what it
// keeps is read whole through `Locked`.
#pragma once
#include "engine/base/Log.h"

#include <functional>
#include <mutex>
#include <string_view>

namespace vr {

class LogTap {
public:
    using Watcher = std::function<void(LogLevel, std::string_view)>;

    explicit LogTap(Watcher watcher);
    ~LogTap();
    LogTap(const LogTap&) = delete;
    LogTap& operator=(const LogTap&) = delete;

    // Runs `read` under the tap's lock, where no line is being watched.
    template <typename Read>
    auto Locked(Read read) {
        std::lock_guard lock(mutex_);
        return read();
    }

private:
    void Write(LogLevel level, std::string_view message);

    std::mutex mutex_;
    Log::Sink previous_;
    Watcher watcher_;
};

}  // namespace vr
