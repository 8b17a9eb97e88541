// The base of the sky layer, the top layer of a cell.
#pragma once
#include "elements/ElementSprite.h"

namespace vr {

class SkySprite : public ElementSprite {
    VR_COMPONENT(SkySprite, ElementSprite)
};

}  // namespace vr
