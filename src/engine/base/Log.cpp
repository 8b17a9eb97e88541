#include "engine/base/Log.h"

#include "engine/base/LogFlush.h"
#include "engine/base/LogListeners.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <map>
#include <mutex>
#include <string>

namespace vr {
namespace {

// Lines for stderr beyond this are written at once rather than at the frame's end.
constexpr size_t kHeldMax = size_t{16} * 1024;

// Writes the held lines; the caller holds the lock.
void WriteHeld(std::string& held) {
    if (held.empty()) return;
    std::fwrite(held.data(), 1, held.size(), stderr);
    std::fflush(stderr);
    held.clear();
}

struct LogState {
    LogState();
    ~LogState() {
        std::lock_guard lock(mutex);
        WriteHeld(held);
    }
    LogState(const LogState&) = delete;
    LogState& operator=(const LogState&) = delete;

    std::mutex mutex;
    Log::Sink sink;
    LogLevel minimum = LogLevel::Info;
    std::atomic<int64_t> errors{0};
    std::map<int64_t, Log::Sink> listeners;
    int64_t lastListener = 0;
    // stderr's lines not yet written, and whether there may be any: most frames log nothing, and their flush takes
    // no lock.
    std::string held;
    std::atomic<bool> holding{false};
    std::terminate_handler previousTerminate = nullptr;
};

LogState& State() {
    static LogState state;
    return state;
}

// An uncaught exception ends the program without the statics' destructors: what the log holds is written first.
[[noreturn]] void WriteHeldAndTerminate() {
    LogState& s = State();
    if (s.mutex.try_lock()) {
        WriteHeld(s.held);
        s.mutex.unlock();
    }
    if (s.previousTerminate) s.previousTerminate();
    std::abort();
}

LogState::LogState() : previousTerminate(std::set_terminate(WriteHeldAndTerminate)) {}

constexpr const char* kLevelNames[] = {"debug", "info", "warning", "error"};

}  // namespace

void FlushLog() {
    auto& s = State();
    if (!s.holding.load()) return;
    std::lock_guard lock(s.mutex);
    WriteHeld(s.held);
    s.holding.store(false);
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    if (level == LogLevel::Error) s.errors.fetch_add(1);
    std::lock_guard lock(s.mutex);
    if (level < s.minimum) return;
    if (s.sink) {
        s.sink(level, message);
    } else {
        fmt::format_to(std::back_inserter(s.held), "[{}] {}\n", kLevelNames[static_cast<int>(level)], message);
        s.holding.store(true);
        // An error is written at once, so that it is out before whatever it leads to.
        if (level == LogLevel::Error || s.held.size() >= kHeldMax) WriteHeld(s.held);
    }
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
