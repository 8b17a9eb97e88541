/*
 * Copies a group's first kind and kind count, zeroes both counts, and tests membership through a
 * temporary CountControlConfig, so that rule stays in one place.
 */
#include "board/spawn/CountControlCounter.h"

namespace vr {

void CountControlCounter::init(const CountControlConfig& config) {
    startFlexType = config.startFlexType;
    subTypeCount = config.subTypeCount;
    nowExistCount = 0;
    totalGenCount = 0;
}

bool CountControlCounter::CheckHasType(FlexElementType flexType) const {
    CountControlConfig group;
    group.startFlexType = startFlexType;
    group.subTypeCount = subTypeCount;
    return group.CheckHasType(flexType);
}

}  // namespace vr
