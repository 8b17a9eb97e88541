// The blinds drawn over an area of cells.
#pragma once
#include "elements/layers/SkySprite.h"

namespace vr {

class Blinds : public SkySprite {
    VR_COMPONENT(Blinds, SkySprite)
};

}  // namespace vr
