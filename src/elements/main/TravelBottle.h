// Two plain members of the layered family with no kind of their own in the level file: the travel bottle, which
// hops each time it is redrawn (taken from its pool, or left with a layer after a hit), and the gold bar, which does
// nothing a plain falling piece does not.
#pragma once
#include "elements/main/FlexSprite.h"

namespace vr {

class TravelBottle : public FlexSprite {
    VR_COMPONENT(TravelBottle, FlexSprite)
public:
    void UpdateElementSprite() override;
};

class Gold : public FlexSprite {
    VR_COMPONENT(Gold, FlexSprite)
};

}  // namespace vr
