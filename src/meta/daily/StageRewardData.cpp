#include "meta/daily/StageRewardData.h"

namespace vr {

VR_DATA_BLOCK(StageRewardData, 25, Cloud)

}  // namespace vr
