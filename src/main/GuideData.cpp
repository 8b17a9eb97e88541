#include "main/GuideData.h"

namespace vr {

VR_DATA_BLOCK(GuideData, 14, Cloud)

}  // namespace vr
