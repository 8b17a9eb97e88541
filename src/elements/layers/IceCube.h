// The ice cube around a piece: pieces fall with it, but it cannot be swapped.
#pragma once
#include "elements/layers/SurroundSprite.h"

namespace vr {

class IceCube : public SurroundSprite {
    VR_COMPONENT(IceCube, SurroundSprite)
};

}  // namespace vr
