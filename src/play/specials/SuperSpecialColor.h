// The two-colour ball: the colour ball of the super-colour feature, which clears two colours at once.
#pragma once
#include "play/specials/SpecialSprite.h"

namespace vr {

class SuperSpecialColor : public SpecialSprite {
    VR_COMPONENT(SuperSpecialColor, SpecialSprite)
};

}  // namespace vr
