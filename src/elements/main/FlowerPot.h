// The flower pot: when it breaks it lays flower floors over the cells around it.
#pragma once
#include "elements/main/FlexSprite.h"

namespace vr {

class FlowerPot : public FlexSprite {
    VR_COMPONENT(FlowerPot, FlexSprite)
};

}  // namespace vr
