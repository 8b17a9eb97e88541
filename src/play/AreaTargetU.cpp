/*
 * Scans the board or a map of target areas and gathers the cells that qualify as targets. The
 * board queries share one walk over the cells, and the spawner queries also share one filter,
 * differing only in the lock test they pass in. Overloads that take a list append to it without
 * clearing and return that same list, so callers can accumulate results. The two-cell search
 * instead works from a list the caller has already gathered, and shortens it.
 */
#include "play/AreaTargetU.h"

#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/QMC.h"
#include "elements/main/FiveColorSprite.h"
#include "elements/obstacles/barriers/SpawnerTargetLocks.h"
#include "play/flow/LevelLogic.h"

#include <algorithm>

namespace vr {
namespace {

// Every cell of the board in board order, row by row from the top left.
template <typename Visit>
void ForEachBoardCell(Visit visit) {
    // The loop counts slots, not tile indexes, so each one is converted first; slots without a
    // tile are skipped.
    for (int slot = 0; slot < QMC::kTileCount; ++slot)
        if (Tile* tile = TileMgr::GetTile(TileU::GetIndex(slot))) visit(*tile);
}

// A jewel that could be a target is still left out while it is dropping.
bool IsFreeJewel(const Tile& tile) { return tile.isStatus_CanBeTargetForSpawn() && !tile.IsInDroping(); }

// The cells a spawner of one kind may fill; reserved says which cells a spawner of that kind holds already.
std::vector<int>& SpawnerTargets(bool (*reserved)(int), std::vector<int>& targetIndexList) {
    LevelLogic* logic = LevelLogic::Instance();
    // Without a level config no empty cell can qualify, since the record check below then fails
    // for each of them.
    const LevelConfig* level = logic ? logic->levelConfig.get() : nullptr;
    ForEachBoardCell([&](Tile& tile) {
        if (tile.isTileBare || tile.IsStatus_Locked_Or_Skyed() || reserved(tile.tileIndex) || tile.IsInDroping())
            return;
        ElementSprite* element = tile.elementSprite.Get();
        // An empty cell counts only where the level has a record for it and that record is not of
        // type Empty.
        if (!element) {
            auto record = level ? level->GetTileConfig(tile.tileIndex) : nullptr;
            if (record && record->tileType != TileType::Empty) targetIndexList.push_back(tile.tileIndex);
            return;
        }
        // An occupied cell needs both a FiveColorSprite element and a status that allows spawning.
        if (element->Kind().IsA(FiveColorSprite::StaticKind()) && tile.isStatus_CanBeTargetForSpawn())
            targetIndexList.push_back(tile.tileIndex);
    });
    return targetIndexList;
}

}  // namespace

std::vector<ElementSprite*> AreaTargetU::GetNormalJewel_ElementList() {
    std::vector<ElementSprite*> elements;
    ForEachBoardCell([&elements](Tile& tile) {
        if (IsFreeJewel(tile)) elements.push_back(tile.elementSprite.Get());
    });
    return elements;
}

// Uses the same filter and walk as GetNormalJewel_ElementList, so on an unchanged board entry i of
// both lists is the same cell.
std::vector<int> AreaTargetU::GetNormalJewel_IndexList() {
    std::vector<int> cells;
    ForEachBoardCell([&cells](Tile& tile) {
        if (IsFreeJewel(tile)) cells.push_back(tile.tileIndex);
    });
    return cells;
}

std::vector<int> AreaTargetU::GetTargetAreaList(const OrderedMap<int, std::shared_ptr<TargetArea>>& targetAreaDic,
                                                TargetAreaType targetAreaType) {
    std::vector<int> cells;
    GetTargetAreaList(targetAreaDic, targetAreaType, cells);
    return cells;
}

std::vector<int>& AreaTargetU::GetTargetAreaList(const OrderedMap<int, std::shared_ptr<TargetArea>>& targetAreaDic,
                                                 TargetAreaType targetAreaType, std::vector<int>& targetAreaList) {
    // Takes the area's own tileIndex rather than the map key, in map order; null areas are skipped
    // and repeated cells are kept.
    for (const auto& [key, area] : targetAreaDic)
        if (area && area->areaType == targetAreaType) targetAreaList.push_back(area->tileIndex);
    return targetAreaList;
}

std::vector<int>& AreaTargetU::GetBedsideTableTargetIndexList(FlexElementType, std::vector<int>& targetIndexList) {
    return SpawnerTargets(&BedTableU::IsTargetTileLock, targetIndexList);
}

std::vector<int>& AreaTargetU::GetTopHatTargetIndexList(FlexElementType, std::vector<int>& targetIndexList) {
    return SpawnerTargets(&TopHatU::IsTargetTileLock, targetIndexList);
}

std::vector<int>& AreaTargetU::GetPizzaSpawnTargetIndexList(std::vector<int>& targetIndexList) {
    return SpawnerTargets(&PizzaSpawnU::IsTargetTileLock, targetIndexList);
}

// Each pair holds a listed cell and its neighbour in the given direction, provided the neighbour
// is listed too.
std::vector<TwoConnectArea> AreaTargetU::GetTwoConnectedNormalJewelListByDir_BigGummy(
    std::vector<int>& normalJewelIndexList, DirectionType directionType) {
    LevelLogic* logic = LevelLogic::Instance();
    // The excluded cells are erased from the caller's own list, so they can be neither half of a
    // pair and stay gone after the call.
    if (logic && logic->levelConfig)
        std::erase_if(normalJewelIndexList, [&except = logic->levelConfig->bigCandyExceptTargetAreaDic](int cell) {
            return except.Find(cell) != nullptr;
        });
    std::vector<TwoConnectArea> pairs;
    for (int cell : normalJewelIndexList) {
        const int next = TileU::GetIndex_ByDirection(cell, directionType);
        // Pairs may overlap: if 4, 5 and 6 are listed and each is followed by the next, the result
        // is (4, 5) and (5, 6), while 6 starts none.
        if (std::ranges::find(normalJewelIndexList, next) != normalJewelIndexList.end()) pairs.emplace_back(cell, next);
    }
    return pairs;
}

}  // namespace vr
