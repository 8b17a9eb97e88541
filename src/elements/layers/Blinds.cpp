#include "elements/layers/Blinds.h"

#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(Blinds)

void Blinds::Init(std::shared_ptr<BlindsConfig>) { Unbuilt(); }

}  // namespace vr
