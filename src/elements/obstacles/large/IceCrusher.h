// The ice crusher, which stands along a row or column of cells.
#pragma once
#include "elements/obstacles/large/LargeSprite.h"

namespace vr {

class IceCrusher : public LargeSprite {
    VR_COMPONENT(IceCrusher, LargeSprite)
public:
    // The cell through which the element was last fetched from the board.
    int tileIndexWhenGet = 0;
};

}  // namespace vr
