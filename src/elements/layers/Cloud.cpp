#include "elements/layers/Cloud.h"

#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(Cloud)

void Cloud::PlayDropAnim() { Unbuilt(); }

void Cloud::RefreshTile() { Unbuilt(); }

}  // namespace vr
