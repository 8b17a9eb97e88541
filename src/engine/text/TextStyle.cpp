/*
 * Builds the layout cache key by joining ten fields with '|', printing flags as 0 or 1.
 */
#include "engine/text/TextStyle.h"

#include <fmt/format.h>

namespace vr {

std::string TextStyle::LayoutKey() const {
    return fmt::format("{}|{}|{:d}|{}|{}|{}|{:d}|{}|{}|{:d}", font, size, bold, maxWidth, maxHeight,
                       static_cast<int>(align), wrap, lineSpacing, characterSpacing, richText);
}

}  // namespace vr
