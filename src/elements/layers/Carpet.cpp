#include "elements/layers/Carpet.h"

#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(Carpet)

void Carpet::RefreshTile() { Unbuilt(); }

}  // namespace vr
