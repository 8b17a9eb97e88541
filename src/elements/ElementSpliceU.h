// Redraws the joined art of neighbouring pieces after the board changes: blanket corners and carpet edges, cloud
// edges, and the frames of key-cabinet groups. Every refresh does nothing while no level runs.
#pragma once
#include "engine/base/OrderedMap.h"

namespace vr {

struct ElementSpliceU {
    // Every blanket redraws its corners and every carpet its edges.
    static void RefreshAllGround();
    // The blanket on the cell and those on its eight neighbours redraw themselves.
    static void RefreshGlass(int tileIndex);
    // Every key cabinet redraws its frame, from the last cell to the first.
    static void RefreshAllKeyCabinet();
    // groupIdx is a key-cabinet group of the level that lists the cell, and the cell holds a key cabinet.
    static bool CheckKeyCabinetOnTileIndex(int tileIndex, int groupIdx);
    // Eight entries keyed by DirectionType Up 1 to RightDown 8: whether that neighbour holds a cabinet of the group.
    static void GetAroundHasKeyCabinet(int tileIndex, int groupIdx, OrderedMap<int, bool>& aroundHasKeyCabinetDic);
    // The same two on the level being edited.
    static bool CheckKeyCabinetOnTileIndex_Edit(int tileIndex, int groupIdx);
    static void GetAroundHasKeyCabinet_Edit(int tileIndex, int groupIdx, OrderedMap<int, bool>& aroundHasKeyCabinetDic);
    // Every cloud redraws its joined edges.
    static void RefreshCloud();
};

}  // namespace vr
