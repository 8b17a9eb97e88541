// The small gummy, a single-cell obstacle that a two-cell gummy throws when it breaks.
#pragma once
#include "elements/obstacles/barriers/BarrierSprite.h"

namespace vr {

class SmallCandy : public BarrierSprite {
    VR_COMPONENT(SmallCandy, BarrierSprite)
public:
    // The landing after a throw.
    void PlayFlyEndAnimation();
};

}  // namespace vr
