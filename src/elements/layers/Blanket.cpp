#include "elements/layers/Blanket.h"

#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(Blanket)

void Blanket::Refresh() { Unbuilt(); }

}  // namespace vr
