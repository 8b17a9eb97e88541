// The cells that obstacles throwing or spawning pieces may aim at: plain jewels standing free on the board, the
// target areas the level drew for each kind of thrower, free cells for spawners, and neighbouring jewel pairs for
// two-cell gummies. The throwers filter, shuffle and pick from these lists themselves.
#pragma once
#include "board/level/TargetArea.h"
#include "core/ElementTypes.h"
#include "engine/base/OrderedMap.h"

#include <memory>
#include <vector>

namespace vr {

class ElementSprite;

struct AreaTargetU {
    // The elements of the cells that are spawn targets and that nothing falls into, through or towards, in board
    // order (row by row from the top left); and the same cells' indices.
    static std::vector<ElementSprite*> GetNormalJewel_ElementList();
    static std::vector<int> GetNormalJewel_IndexList();
    // The cell of every record of that area type, in the level's order; appended to targetAreaList, which is
    // returned.
    static std::vector<int> GetTargetAreaList(const OrderedMap<int, std::shared_ptr<TargetArea>>& targetAreaDic,
                                              TargetAreaType targetAreaType);
    static std::vector<int>& GetTargetAreaList(const OrderedMap<int, std::shared_ptr<TargetArea>>& targetAreaDic,
                                               TargetAreaType targetAreaType, std::vector<int>& targetAreaList);
    // The cells a bedside table, a top hat or a pizza spawner may fill, appended to the list, which is returned:
    // free cells of the board and coloured pieces that are spawn targets, unless locked, under a sky, in dropping or
    // held already by a spawner of the same kind. The jewel kind does not change the answer.
    static std::vector<int>& GetBedsideTableTargetIndexList(FlexElementType exceptJewelType,
                                                            std::vector<int>& targetIndexList);
    static std::vector<int>& GetTopHatTargetIndexList(FlexElementType exceptJewelType,
                                                      std::vector<int>& targetIndexList);
    static std::vector<int>& GetPizzaSpawnTargetIndexList(std::vector<int>& targetIndexList);
    // Pairs (c, n) of listed cells where n is c's neighbour in the direction; the big candy's exception cells are
    // first taken out of the caller's list.
    static std::vector<TwoConnectArea> GetTwoConnectedNormalJewelListByDir_BigGummy(
        std::vector<int>& normalJewelIndexList, DirectionType directionType);
};

}  // namespace vr
