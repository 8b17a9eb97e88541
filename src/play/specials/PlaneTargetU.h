// Where a flying plane goes: every cell of the board is weighed by what stands on it, the carpet the plane would
// spread and the birds and ghosts a hit would let fall towards an exit, and one of the heaviest is drawn. A plain
// plane weighs single cells; a plane carrying a rocket the whole line it would clear, one carrying a bomb the 5 x 5
// square.
#pragma once
#include "engine/base/Enum.h"

#include <vector>

namespace vr {

class Tile;

VR_ENUM(PlaneType, int32_t, Normal = 0, Row = 1, Col = 2, Bomb = 3)

struct PlaneTargetU {
    // A plain plane may aim at a piece whose hits are all reserved already, while the ground under it can still
    // take one.
    static constexpr bool kIsPlaneCanAtkSameIce = true;

    // One of the heaviest cells, drawn evenly, or cell 0 when none qualifies (the caller must not take that for a
    // cell of the board). lockGround tells whether a plain plane claimed the target's ground hit.
    static int GetTargetElement(int planeTileIndex, bool& lockGround, PlaneType planeType);
    static void GetMaxWeightList(int planeTileIndex, PlaneType planeType, std::vector<int>& maxWeightIndexList);
    // Claims the cell's ground hit when the piece on it has none left to give.
    static bool CheckLockGround(int tileIndex);
    // A chosen spawner of a goal item reserves one item for the goals.
    static void UsePlaneTarget(int targetIndex);

    static bool IsTileCanBeTarget_PlaneNormal(const Tile* tile);
    static bool IsTileCanBeTarget_PlaneArea(const Tile* tile);
    // A rocket's sweep is taken to stop at a free-standing biscuit.
    static bool SpreadBreaked(const Tile* tile);
    static int GetTargetWeight_Normal(const Tile* tile, int planeTileIndex, bool isSpreadCarpet);
    static int GetTargetWeight_Row(const Tile* tile, int planeTileIndex, bool isSpreadCarpet);
    static int GetTargetWeight_Col(const Tile* tile, int planeTileIndex, bool isSpreadCarpet);
    static int GetTargetWeight_Bomb(const Tile* tile, int planeTileIndex, bool isSpreadCarpet);

    // The cell pieces come from into this one (through a portal when asked), or -1; and the cell they go to.
    static int GetElementIndex_RelativeUp(int tileIndex, bool includePortal);
    static int GetElementIndex_RelativeDown(int tileIndex, bool includePortal);
    // Nothing stands between the cell and an exit below it.
    static bool IsDownAllEmptyAndToExit(int tileIndex);
};

}  // namespace vr
