#include "engine/base/Log.h"

#include "engine/base/LogListeners.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>

namespace vr {
namespace {

struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    LogLevel minimum = LogLevel::Info;
    std::atomic<int64_t> errors{0};
    std::map<int64_t, Log::Sink> listeners;
    int64_t lastListener = 0;
};

LogState& State() {
    static LogState state;
    return state;
}

constexpr const char* kLevelNames[] = {"debug", "info", "warning", "error"};

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    if (level == LogLevel::Error) s.errors.fetch_add(1);
    std::lock_guard lock(s.mutex);
    if (level < s.minimum) return;
    if (s.sink)
        s.sink(level, message);
    else
        std::fprintf(stderr, "[%s] %.*s\n", kLevelNames[static_cast<int>(level)], static_cast<int>(message.size()),
                     message.data());
    for (const auto& [id, listener] : s.listeners) listener(level, message);
}

int64_t LogListeners::Add(Log::Sink listener) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.listeners.emplace(++s.lastListener, std::move(listener));
    return s.lastListener;
}

void LogListeners::Remove(int64_t id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.listeners.erase(id);
}

Log::Sink Log::SetSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::swap(s.sink, sink);
    return sink;
}

void Log::SetMinimumLevel(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.minimum = level;
}

int64_t Log::ErrorCount() { return State().errors.load(); }
void Log::ResetErrorCount() { State().errors.store(0); }

}  // namespace vr
