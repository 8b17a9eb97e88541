#include "meta/dress/StoryData.h"

namespace vr {

VR_DATA_BLOCK(StoryData, 17, Cloud)

}  // namespace vr
