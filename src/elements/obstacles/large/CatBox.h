// The cat box, a two-by-two obstacle.
#pragma once
#include "elements/obstacles/large/LargeSprite.h"

namespace vr {

class CatBox : public LargeSprite {
    VR_COMPONENT(CatBox, LargeSprite)
};

}  // namespace vr
