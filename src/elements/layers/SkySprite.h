// The base of the sky layer, the top layer of a cell: it shields the whole cell and takes one pending hit at a time.
#pragma once
#include "elements/ElementSprite.h"

namespace vr {

class SkySprite : public ElementSprite {
    VR_COMPONENT(SkySprite, ElementSprite)
public:
    SkyType skyType = SkyType::None;
    VR_FIELDS(skyType)

public:
    // The landing of a hit on the sky; it releases the sky's own lock.
    virtual void Attacked();
};

}  // namespace vr
