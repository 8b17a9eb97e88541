// The flower floor under a cell, drawn with a frame that joins its neighbours.
#pragma once
#include "elements/layers/GroundSprite.h"

namespace vr {

class FlowerFloor : public GroundSprite {
    VR_COMPONENT(FlowerFloor, GroundSprite)
public:
    // Redraws the frame from the neighbouring flower floors.
    void refreshFlowerFloorFrame();
};

}  // namespace vr
