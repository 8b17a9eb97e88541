#include "elements/layers/GroundSprite.h"

#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(GroundSprite)

bool GroundSprite::IsAttackable() {
    Unbuilt();
    return false;
}

bool GroundSprite::Attacked() {
    Unbuilt();
    return false;
}

}  // namespace vr
