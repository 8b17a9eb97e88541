#include "debug/ReleaseTestData.h"

namespace vr {

VR_DATA_BLOCK(ReleaseTestData)

}  // namespace vr
