// A main-layer piece in one of the five base colours.
#pragma once
#include "elements/main/FlexSprite.h"

namespace vr {

class FiveColorSprite : public FlexSprite {
    VR_COMPONENT(FiveColorSprite, FlexSprite)
};

}  // namespace vr
