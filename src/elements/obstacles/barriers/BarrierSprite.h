// The base of the single-cell obstacles.
#pragma once
#include "elements/ElementSprite.h"

namespace vr {

class BarrierSprite : public ElementSprite {
    VR_COMPONENT(BarrierSprite, ElementSprite)
};

}  // namespace vr
