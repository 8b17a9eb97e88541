/*
 * Puts a tap in the log's single sink slot: construction saves the replaced sink, each line goes
 * to the watcher and then to that sink, and destruction puts it back.
 */
#include "LogTap.h"

#include <cstdio>
#include <utility>

namespace vr {

LogTap::LogTap(Watcher watcher) : watcher_(std::move(watcher)) {
    Log::Sink previous = Log::SetSink([this](LogLevel level, std::string_view message) { Write(level, message); });
    std::lock_guard lock(mutex_);
    previous_ = std::move(previous);
}

LogTap::~LogTap() {
    Log::Sink previous;
    {
        // The lock ends before SetSink: logging threads take the log's lock first and this one
        // second.
        std::lock_guard lock(mutex_);
        previous = previous_;
    }
    Log::SetSink(std::move(previous));
}

void LogTap::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(mutex_);
    watcher_(level, message);
    if (previous_) return previous_(level, message);
    static constexpr const char* kNames[] = {"debug", "info", "warning", "error"};
    std::fprintf(stderr, "[%s] %.*s\n", kNames[static_cast<int>(level)], static_cast<int>(message.size()),
                 message.data());
}

}  // namespace vr
