// The running count of one count-control group during a play: how many of its pieces are on the board and how many
// were made. Play keeps one per group, in the order of the level's groups.
#pragma once
#include "board/level/LevelRecords.h"

#include <cstdint>

namespace vr {

struct CountControlCounter {
    FlexElementType startFlexType = FlexElementType::None;
    int32_t subTypeCount = 0;
    int32_t nowExistCount = 0;
    int32_t totalGenCount = 0;

    // Takes the group from its record; both counts start at 0.
    void init(const CountControlConfig& config);
    bool CheckHasType(FlexElementType flexType) const;
};

}  // namespace vr
