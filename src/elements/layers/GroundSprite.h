// The base of the ground layer, the bottom layer of a cell: blankets, carpets and flower floors.
#pragma once
#include "elements/ElementSprite.h"

namespace vr {

class GroundSprite : public ElementSprite {
    VR_COMPONENT(GroundSprite, ElementSprite)
public:
    GroundType groundType = GroundType::None;

    // Whether the ground can be hit now.
    virtual bool IsAttackable();
};

}  // namespace vr
