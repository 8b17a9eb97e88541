/*
 * Parses with std::from_chars, which ignores the locale and skips no leading space.
 */
#include "engine/base/TextNumber.h"

#include <charconv>
#include <system_error>

namespace vr {

std::optional<float> ParseFloat(std::string_view text) {
    if (text.empty()) return std::nullopt;
    float v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // For "1.5x", end stops at the x, so the text is refused.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return v;
}

}  // namespace vr
