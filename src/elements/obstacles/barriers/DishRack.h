// The key cabinet, a single-cell obstacle that comes in groups.
#pragma once
#include "elements/obstacles/barriers/BarrierSprite.h"

namespace vr {

class DishRack : public BarrierSprite {
    VR_COMPONENT(DishRack, BarrierSprite)
};

}  // namespace vr
