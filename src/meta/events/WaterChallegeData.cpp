#include "meta/events/WaterChallegeData.h"

namespace vr {

VR_DATA_BLOCK(WaterChallegeData)

}  // namespace vr
