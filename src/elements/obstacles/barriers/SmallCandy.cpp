#include "elements/obstacles/barriers/SmallCandy.h"

#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(SmallCandy)

void SmallCandy::PlayFlyEndAnimation() { Unbuilt(); }

}  // namespace vr
