// The base of the cover layer, which sits over the piece of a cell and holds it in place.
#pragma once
#include "elements/ElementSprite.h"

namespace vr {

class CoverSprite : public ElementSprite {
    VR_COMPONENT(CoverSprite, ElementSprite)
};

}  // namespace vr
