#include "play/specials/SuperSpecialColor.h"

namespace vr {

VR_REGISTER_COMPONENT(SuperSpecialColor)

}  // namespace vr
