#include "elements/obstacles/large/MidCandy.h"

#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(MidCandy)

void MidCandy::InitDir(DirectionType) { Unbuilt(); }

void MidCandy::PlayFlyEndAnimation() { Unbuilt(); }

}  // namespace vr
