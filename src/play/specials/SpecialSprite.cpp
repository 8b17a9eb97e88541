#include "play/specials/SpecialSprite.h"

#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(SpecialSprite)

void SpecialSprite::ActiveSpecial(bool, bool) { Unbuilt(); }

}  // namespace vr
