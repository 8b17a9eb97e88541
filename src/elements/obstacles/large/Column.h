// The wooden column, which stands along a row or column of cells.
#pragma once
#include "elements/obstacles/large/LargeSprite.h"

namespace vr {

class Column : public LargeSprite {
    VR_COMPONENT(Column, LargeSprite)
public:
    // The cell through which the element was last fetched from the board.
    int tileIndexWhenGet = 0;
};

}  // namespace vr
