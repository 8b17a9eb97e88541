// The base of the ground layer, the bottom layer of a cell: blankets, carpets, flower floors, photos, origami.
#pragma once
#include "elements/ElementSprite.h"

namespace vr {

class GroundSprite : public ElementSprite {
    VR_COMPONENT(GroundSprite, ElementSprite)
public:
    GroundType groundType = GroundType::None;
    VR_FIELDS(groundType)

public:
    // Whether the ground can be hit now.
    virtual bool IsAttackable();
    // The landing of a hit on the ground; false when it took none.
    virtual bool Attacked();
};

}  // namespace vr
