#include "elements/layers/SkySprite.h"

#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(SkySprite)

void SkySprite::Attacked() { Unbuilt(); }

}  // namespace vr
