// A piece of the main layer that falls, swaps and matches: the jewels, the specials and the other droppable kinds.
#pragma once
#include "elements/ElementSprite.h"

namespace vr {

class FlexSprite : public ElementSprite {
    VR_COMPONENT(FlexSprite, ElementSprite)
public:
    // The piece's main-layer kind; None for the specials.
    FlexElementType flexType = FlexElementType::None;
};

}  // namespace vr
