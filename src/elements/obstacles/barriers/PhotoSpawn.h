// The photo spawn, which prints a photo for every hit and never leaves the board.
#pragma once
#include "elements/obstacles/barriers/BarrierSprite.h"

namespace vr {

class PhotoSpawn : public BarrierSprite {
    VR_COMPONENT(PhotoSpawn, BarrierSprite)
};

}  // namespace vr
