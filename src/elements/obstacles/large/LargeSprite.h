// The base of the obstacles that stand on several cells.
#pragma once
#include "elements/ElementSprite.h"

namespace vr {

class LargeSprite : public ElementSprite {
    VR_COMPONENT(LargeSprite, ElementSprite)
};

}  // namespace vr
