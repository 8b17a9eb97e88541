// The base of the single-cell obstacles of the main layer: boxes, spawners, bow ties, key cabinets.
#pragma once
#include "elements/ElementSprite.h"

namespace vr {

class BarrierSprite : public ElementSprite {
    VR_COMPONENT(BarrierSprite, ElementSprite)
public:
    BarrierElementType barrierType = BarrierElementType::None;
    VR_FIELDS(barrierType)
};

}  // namespace vr
