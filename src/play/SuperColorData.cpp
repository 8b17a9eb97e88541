#include "play/SuperColorData.h"

namespace vr {

VR_DATA_BLOCK(SuperColorData)

}  // namespace vr
