#include "debug/DebugData.h"

namespace vr {

VR_DATA_BLOCK(DebugData, 4, Device)

}  // namespace vr
