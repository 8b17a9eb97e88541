// A wooden wall on the edge between two neighbouring cells. Walls are drawn and stored; nothing in play stops at them.
#pragma once
#include "engine/base/Enum.h"

#include <cstdint>

namespace vr {

VR_ENUM(ObstructType, int32_t, None = 0, WoodObstruct = 1)

struct ObstructConfig {
    int tileIndex1 = 0;
    int tileIndex2 = 0;
    ObstructType obstructType = ObstructType::None;
};

struct WoodObstructU {
    // Walls block nothing: swaps, falls, fills and spawns all pass them.
    static bool CheckObstructBetweenTwoIndex(int tileIndex1, int tileIndex2);
};

}  // namespace vr
