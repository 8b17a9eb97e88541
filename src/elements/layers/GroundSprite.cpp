#include "elements/layers/GroundSprite.h"

#include "engine/base/Log.h"

namespace vr {

bool GroundSprite::IsAttackable() {
    Unbuilt();
    return false;
}

}  // namespace vr
