// The cotton-candy maker: when it breaks it covers the cells around it with clouds.
#pragma once
#include "elements/main/FlexSprite.h"

namespace vr {

class CottonCandyMaker : public FlexSprite {
    VR_COMPONENT(CottonCandyMaker, FlexSprite)
};

}  // namespace vr
