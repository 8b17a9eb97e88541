#include "main/GuideData.h"

namespace vr {

VR_DATA_BLOCK(GuideData)

}  // namespace vr
