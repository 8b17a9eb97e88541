// The sorting orders of what the level editor lays over its grid, and the call that puts a preview at one of them.
#pragma once
#include "engine/base/Enum.h"

#include <cstdint>

namespace vr {

class Node;

// Named orders of the editor's overlays: photos and the grounds over them lie just above the cells' backgrounds
// (the board draws them far below its pieces, which would put them under the backgrounds); target areas, conveyor
// belts, gravity arrows and the links between bow ties lie under the pieces, the points of a link being drawn over
// everything.
VR_ENUM(OrderInLayer, int32_t, Photo = -99, Ground = -98, TargetArea = -95, Conveyor = -92, TileDirection = -90,
        BowTieLie = -85, Top = 99)

struct EditorOrderU {
    // Every sprite under the object, the object's own included, takes the order.
    static void SetOrder(Node& object, int32_t order);
    static void SetOrder(Node& object, OrderInLayer order) { SetOrder(object, static_cast<int32_t>(order)); }
};

}  // namespace vr
