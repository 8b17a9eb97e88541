// The key cabinet, a single-cell obstacle that comes in groups.
#pragma once
#include "elements/obstacles/barriers/BarrierSprite.h"

namespace vr {

class DishRack : public BarrierSprite {
    VR_COMPONENT(DishRack, BarrierSprite)
public:
    // The cabinet's group of joined cabinets in the level; -1 for none.
    int groupIdx = -1;

    // Redraws the frame from the neighbours of its group.
    void Refresh();
};

}  // namespace vr
