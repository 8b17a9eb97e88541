#include "debug/VideoMakeData.h"

namespace vr {

VR_DATA_BLOCK(VideoMakeData, 5, DeviceOwnSave)

}  // namespace vr
