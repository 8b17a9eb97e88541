#include "debug/ReleaseTestData.h"

namespace vr {

VR_DATA_BLOCK(ReleaseTestData, 6, DeviceOwnSave)

}  // namespace vr
