#include "meta/daily/RemoveAdData.h"

namespace vr {

VR_DATA_BLOCK(RemoveAdData, 13, Cloud)

}  // namespace vr
