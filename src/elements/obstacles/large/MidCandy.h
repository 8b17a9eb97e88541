// The two-cell gummy, lying along a row or a column; the big candy throws it and it throws small gummies.
#pragma once
#include "elements/obstacles/large/LargeSprite.h"

namespace vr {

class MidCandy : public LargeSprite {
    VR_COMPONENT(MidCandy, LargeSprite)
public:
    // Turns the gummy to lie Horizontal or Vertical and starts its idle animation.
    void InitDir(DirectionType directionType);
    // The landing after a throw.
    void PlayFlyEndAnimation();
};

}  // namespace vr
