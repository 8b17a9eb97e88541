// The cotton-candy cloud: a sky that pieces still fall through.
#pragma once
#include "elements/layers/SkySprite.h"

namespace vr {

class Cloud : public SkySprite {
    VR_COMPONENT(Cloud, SkySprite)
public:
    // The cloud's shake as a piece falls into or out of it.
    void PlayDropAnim();
    // Redraws the joined edges from the neighbouring clouds.
    void RefreshTile();
};

}  // namespace vr
