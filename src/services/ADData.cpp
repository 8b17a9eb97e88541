#include "services/ADData.h"

namespace vr {

VR_DATA_BLOCK(ADData)

}  // namespace vr
