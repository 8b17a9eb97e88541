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
    // The editor's wall tool: a side of the clicked cell, all four, or none to clear them.
    VR_ENUM_IN_CLASS(EditSecondObstructType, int32_t, None = 0, Up = 1, Down = 2, Left = 3, Right = 4, All = 5)

    // Walls block nothing: swaps, falls, fills and spawns all pass them.
    static bool CheckObstructBetweenTwoIndex(int tileIndex1, int tileIndex2);

    // Adds the wall between the cell and its neighbour on that side to the current level, the neighbour first,
    // unless the same pair in the same order is there already.
    static void AddObstruct_Edit(int tileIndex, EditSecondObstructType directionType, ObstructType obstructType);
    // Removes every wall between the cell and one of its four neighbours, in either order.
    static void RemoveObstruct_Edit(int tileIndex);
    // Rebuilds the editor's wall previews: one wall object per first cell, a plank on each of its walled sides.
    static void UpdateSprite_Edit();
};

}  // namespace vr
