#include "meta/daily/RateData.h"

namespace vr {

VR_DATA_BLOCK(RateData, 20, Cloud)

}  // namespace vr
