#include "meta/dress/DressData.h"

namespace vr {

VR_DATA_BLOCK(DressData)

}  // namespace vr
