#include "meta/daily/RateData.h"

namespace vr {

VR_DATA_BLOCK(RateData)

}  // namespace vr
