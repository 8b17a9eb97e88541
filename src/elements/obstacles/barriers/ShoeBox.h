// The shoe box, a single-cell goal obstacle that may hold a bear.
#pragma once
#include "elements/obstacles/barriers/BarrierSprite.h"

namespace vr {

class ShoeBox : public BarrierSprite {
    VR_COMPONENT(ShoeBox, BarrierSprite)
public:
    // Once the shoe goal is met: locks its cell for clearing and leaves the board 0.3 s later.
    void ClearDestroyed();
};

}  // namespace vr
