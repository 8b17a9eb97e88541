// Reading numbers out of template and recipe text: the whole text must be the number, nothing before or after it.
#pragma once
#include <optional>
#include <string_view>

namespace vr {

// The float that the whole of `text` spells, or nothing for empty text, trailing characters or a value out of range.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace vr
