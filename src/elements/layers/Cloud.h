// The cotton-candy cloud: a sky that pieces still fall through.
#pragma once
#include "elements/layers/SkySprite.h"

namespace vr {

class Cloud : public SkySprite {
    VR_COMPONENT(Cloud, SkySprite)
};

}  // namespace vr
