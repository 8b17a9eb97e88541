#include "elements/obstacles/barriers/ShoeBox.h"

#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(ShoeBox)

void ShoeBox::ClearDestroyed() { Unbuilt(); }

}  // namespace vr
