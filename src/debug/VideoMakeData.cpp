#include "debug/VideoMakeData.h"

namespace vr {

VR_DATA_BLOCK(VideoMakeData)

}  // namespace vr
