#include "meta/daily/SignData.h"

namespace vr {

VR_DATA_BLOCK(SignData)

}  // namespace vr
