/*
 * Registers the colour-box panel, whose only data is its dropdown.
 */
#include "editor/ThirdAreaBarrierColorBox.h"

namespace vr {

VR_REGISTER_COMPONENT(ThirdAreaBarrierColorBox)

}  // namespace vr
