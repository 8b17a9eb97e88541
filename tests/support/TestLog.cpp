/*
 * Between BeginTestLog and EndTestLog, a sink of its own takes the place of the log's current one
 * and records messages in a single Capture. The calls that read the record or set the expected
 * texts lock the same mutex as the sink, so they can run while another thread logs.
 */
#include "support/TestLog.h"

#include <algorithm>

namespace vr::test {
namespace {

struct Capture {
    std::mutex mutex;
    std::vector<std::string> messages;
    std::vector<std::string> errors;
    std::vector<std::string> expected;
    Log::Sink previous;
};

Capture& State() {
    static Capture c;
    return c;
}

}  // namespace

void BeginTestLog() {
    auto& c = State();
    {
        // The inner block frees the mutex before the sink goes in, since the sink locks it for
        // each message.
        std::lock_guard lock(c.mutex);
        c.messages.clear();
        c.errors.clear();
        c.expected.clear();
    }
    c.previous = Log::SetSink([](LogLevel level, std::string_view message) {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        s.messages.emplace_back(message);
        if (level == LogLevel::Error) s.errors.emplace_back(message);
        if (level >= LogLevel::Warning)
            fprintf(stderr, "[log] %.*s\n", static_cast<int>(message.size()), message.data());
    });
}

std::string EndTestLog() {
    auto& c = State();
    Log::SetSink(std::move(c.previous));
    std::lock_guard lock(c.mutex);
    std::string unexpected;
    auto expected = c.expected;
    for (const auto& e : c.errors) {
        // A fragment may stand anywhere in the error: "disk full" covers "save failed: disk full".
        auto match = std::find_if(expected.begin(), expected.end(),
                                  [&](const std::string& f) { return e.find(f) != std::string::npos; });
        if (match != expected.end()) continue;
        unexpected += e + "\n";
    }
    return unexpected;
}

void ExpectLoggedErrors(std::vector<std::string> fragments) {
    auto& c = State();
    std::lock_guard lock(c.mutex);
    // Replaces the list rather than adding to it. It is compared only in EndTestLog, so the call
    // may come after the errors.
    c.expected = std::move(fragments);
}

std::vector<std::string> LoggedMessages() {
    auto& c = State();
    std::lock_guard lock(c.mutex);
    return c.messages;
}

std::vector<std::string> LoggedErrors() {
    auto& c = State();
    std::lock_guard lock(c.mutex);
    return c.errors;
}

}  // namespace vr::test
