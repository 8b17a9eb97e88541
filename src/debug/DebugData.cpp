#include "debug/DebugData.h"

namespace vr {

VR_DATA_BLOCK(DebugData)

}  // namespace vr
