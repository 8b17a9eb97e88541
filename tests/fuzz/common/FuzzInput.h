// What the fuzz targets share: a quiet log, and the input as text cut into the parts a target reads.
#pragma once
#include "engine/base/Log.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace vr::fuzz {

// Bad input is what a fuzzer feeds, and the errors the readers log for it are their expected answers: printing them
// would only slow the run. The sink is silenced, not the errors, which the readers still count.
inline void QuietLog() {
    static const bool quiet = [] {
        Log::SetSink([](LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
}

inline std::string_view AsText(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// The first line (without its line break) and the rest.
inline std::pair<std::string_view, std::string_view> FirstLine(std::string_view text) {
    size_t end = text.find('\n');
    if (end == std::string_view::npos) return {text, {}};
    return {text.substr(0, end), text.substr(end + 1)};
}

// A violated expectation of a target: reported and aborted, so that the fuzzer keeps the input as a crash.
[[noreturn]] inline void Fail(std::string_view what) {
    fmt::print(stderr, "fuzz target expectation failed: {}\n", what);
    __builtin_trap();
}

}  // namespace vr::fuzz
