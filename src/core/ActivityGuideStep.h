// How far an activity's first-time guide has gone: the last step it showed, written into the activity's record as
// each step shows.
#pragma once
#include "engine/base/Enum.h"

#include <cstdint>

namespace vr {

VR_ENUM(ActivityGuideStep, int32_t, ActivityGuideStep_None = 0, ActivityGuideStep_1 = 1, ActivityGuideStep_2 = 2,
        ActivityGuideStep_3 = 3, ActivityGuideStep_4 = 4, ActivityGuideStep_5 = 5, ActivityGuideStep_6 = 6)

}  // namespace vr
