// The sorting orders of what the level editor lays over its grid, and the call that puts a preview at one of them.
#pragma once
#include "engine/base/Enum.h"

#include <cstdint>

namespace vr {

class Node;

// Named orders of the editor's overlays: photos and the grounds over them lie just above the cells' backgrounds
// (the board draws them far below its pieces, which would put them under the backgrounds); target areas, conveyor
// belts and gravity arrows lie under the pieces, the points of a link being drawn over everything. The ribbon that
// links two bow ties lies over the bows and under their pearls, as it does in play: the bows' wings fill their
// cells' edges, so a ribbon beneath them would not show at all.
VR_ENUM(OrderInLayer, int32_t, Photo = -99, Ground = -98, TargetArea = -95, Conveyor = -92, TileDirection = -90,
        BowTieLie = 0, Top = 99)

struct EditorOrderU {
    // Every sprite under the object, the object's own included, takes the order.
    static void SetOrder(Node& object, int32_t order);
    static void SetOrder(Node& object, OrderInLayer order) { SetOrder(object, static_cast<int32_t>(order)); }
};

}  // namespace vr
