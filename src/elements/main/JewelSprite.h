// The plain coloured jewel.
#pragma once
#include "elements/main/FiveColorSprite.h"

namespace vr {

class JewelSprite : public FiveColorSprite {
    VR_COMPONENT(JewelSprite, FiveColorSprite)
};

}  // namespace vr
