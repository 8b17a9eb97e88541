// The candy jar, which gives out an item for every hit.
#pragma once
#include "elements/obstacles/barriers/BarrierSprite.h"

namespace vr {

class CandySpawn : public BarrierSprite {
    VR_COMPONENT(CandySpawn, BarrierSprite)
};

}  // namespace vr
