// The base of the surround layer, which wraps the piece of a cell.
#pragma once
#include "elements/ElementSprite.h"

namespace vr {

class SurroundSprite : public ElementSprite {
    VR_COMPONENT(SurroundSprite, ElementSprite)
};

}  // namespace vr
