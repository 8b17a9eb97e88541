#include "meta/dress/StoryData.h"

namespace vr {

VR_DATA_BLOCK(StoryData)

}  // namespace vr
