// A clockwork box's choice of special for one cell: weighted entries, kept by the level editor per cell and read by
// the box when it opens.
#pragma once
#include "core/ElementTypes.h"

#include <cstdint>
#include <vector>

namespace vr {

struct ClockworkBoxGenConfig {
    SpecialElementType specialType = SpecialElementType::None;
    uint8_t weights = 0;
};

struct SpecialBoxConfig {
    std::vector<ClockworkBoxGenConfig> genConfigs;
};

}  // namespace vr
