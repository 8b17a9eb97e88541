// The carpet under a cell, which spreads with matches.
#pragma once
#include "elements/layers/GroundSprite.h"

namespace vr {

class Carpet : public GroundSprite {
    VR_COMPONENT(Carpet, GroundSprite)
public:
    // Redraws the edges from the neighbouring carpets.
    void RefreshTile();
};

}  // namespace vr
