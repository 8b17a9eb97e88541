// The blanket under a cell: cleared by matches on it.
#pragma once
#include "elements/layers/GroundSprite.h"

namespace vr {

class Blanket : public GroundSprite {
    VR_COMPONENT(Blanket, GroundSprite)
public:
    // Redraws the corners from the neighbouring blankets.
    void Refresh();
};

}  // namespace vr
