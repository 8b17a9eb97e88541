#include "meta/daily/SpinData.h"

namespace vr {

VR_DATA_BLOCK(SpinData)

}  // namespace vr
