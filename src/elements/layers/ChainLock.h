// The chain lock over a piece.
#pragma once
#include "elements/layers/CoverSprite.h"

namespace vr {

class ChainLock : public CoverSprite {
    VR_COMPONENT(ChainLock, CoverSprite)
};

}  // namespace vr
