// The picnic cloth: a sky over an area that collects pieces and cannot be hit.
#pragma once
#include "elements/layers/SkySprite.h"

namespace vr {

class TableCloth : public SkySprite {
    VR_COMPONENT(TableCloth, SkySprite)
};

}  // namespace vr
