#include "play/SuperColorData.h"

namespace vr {

VR_DATA_BLOCK(SuperColorData, 22, Device)

}  // namespace vr
