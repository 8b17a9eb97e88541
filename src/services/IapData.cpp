#include "services/IapData.h"

namespace vr {

VR_DATA_BLOCK(IapData, 11, Cloud)

}  // namespace vr
