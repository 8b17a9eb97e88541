// The soda machine, which gives out an item for every hit.
#pragma once
#include "elements/obstacles/barriers/BarrierSprite.h"

namespace vr {

class SodaSpawn : public BarrierSprite {
    VR_COMPONENT(SodaSpawn, BarrierSprite)
};

}  // namespace vr
