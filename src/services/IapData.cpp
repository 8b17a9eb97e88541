#include "services/IapData.h"

namespace vr {

VR_DATA_BLOCK(IapData)

}  // namespace vr
