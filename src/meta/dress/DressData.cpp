#include "meta/dress/DressData.h"

namespace vr {

VR_DATA_BLOCK(DressData, 16, Cloud)

}  // namespace vr
