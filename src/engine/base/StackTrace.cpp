/*
 * Capture keeps only raw return addresses; Text later looks up their symbols and passes each line
 * through Readable.
 */
#include "engine/base/StackTrace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace vr {

namespace {

constexpr int kMaxFrames = 32;

// "module(mangled+0x1f) [0x...]" with the mangled name made readable; a line without one is kept as it is.
std::string Readable(std::string_view line) {
    const size_t open = line.find('(');
    const size_t plus = line.find('+', open == std::string_view::npos ? 0 : open);
    // With nothing between the bracket and the plus, as in "app(+0x1f) [0x1]", there is no name to
    // demangle.
    if (open == std::string_view::npos || plus == std::string_view::npos || plus == open + 1) return std::string(line);
    const std::string mangled(line.substr(open + 1, plus - open - 1));
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                     &std::free);
    if (status != 0 || !name) return std::string(line);
    return std::string(line.substr(0, open + 1)) + name.get() + std::string(line.substr(plus));
}

}  // namespace

StackTrace StackTrace::Capture(int skip) {
    std::array<void*, kMaxFrames> frames{};
    const int depth = backtrace(frames.data(), kMaxFrames);
    StackTrace trace;
    // Frame 0 is Capture itself, hence the extra one: depth 5 and skip 1 keep frames 2 to 4. The
    // min makes an oversized skip give an empty trace instead of running past the end.
    const int first = std::min(depth, skip + 1);
    trace.frames_.assign(frames.begin() + first, frames.begin() + depth);
    return trace;
}

std::string StackTrace::Text() const {
    if (frames_.empty()) return {};
    // One malloc'd block holds both the pointers and their strings, so a single free releases
    // everything. Null means the lookup failed, and each frame then reads "?".
    std::unique_ptr<char*, decltype(&std::free)> lines(
        backtrace_symbols(frames_.data(), static_cast<int>(frames_.size())), &std::free);
    std::string text;
    for (size_t i = 0; i < frames_.size(); ++i) {
        if (!text.empty()) text += '\n';
        text += lines ? Readable(lines.get()[i]) : std::string("?");
    }
    return text;
}

}  // namespace vr
