// The manager's completions of what the designer picks cell by cell (key-cabinet groups, puzzle maps, bow-tie
// lines), the checks and deletes of the first two, and the glass laid over the whole board.
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "editor/authoring/AreaU.h"
#include "elements/AreaConfigs.h"
#include "elements/obstacles/barriers/BowTie.h"
#include "elements/obstacles/barriers/DishRack.h"
#include "ui/widgets/TipU.h"

#include <algorithm>

namespace vr {
namespace {

constexpr float kTipSeconds = 2.0f;
// A puzzle map made from picked cells is filled after the other goals.
constexpr int kPickedPuzzleCollectPriority = 9;

bool Holds(const std::vector<int>& list, int tile) { return std::find(list.begin(), list.end(), tile) != list.end(); }

LEGridItem* CellAt(LEMgr& editor, int tile) {
    Ref<LEGridItem>* item = editor.mapGridItemDic.Find(tile);
    return item ? item->Get() : nullptr;
}

void RedrawPieces(LEGridItem& cell) {
    cell.updateFlexLayer();
    cell.updateSpecialLayer();
    cell.updateBarrierLayer();
}

bool IsKeyCabinet(const LevelConfig& level, int tile) {
    auto record = level.GetElementConfig(tile);
    return record && record->barrierType == BarrierElementType::DiskRack;
}

// Flood over the picked cells from the first, side by side only; true when it reaches every one of them.
template <typename Visit>
bool AllConnected(const std::vector<int>& picked, std::vector<int>& checked, Visit visit) {
    checked.clear();
    visit(picked.front());
    return checked.size() >= picked.size();
}

void FloodStep(const std::vector<int>& picked, std::vector<int>& checked, int tile, void (LEMgr::*next)(int),
               LEMgr& editor) {
    if (!Holds(picked, tile) || Holds(checked, tile)) return;
    checked.push_back(tile);
    for (int near : TileU::GetIndexList_Near4(tile))
        if (near != -1) (editor.*next)(near);
}

}  // namespace

// --- Key cabinets -------------------------------------------------------------------------------------------------

void LEMgr::FindNearKeyCabinets(int tileIndex) {
    FloodStep(keyCabinetTmpIndexList, tmpkeyCabinetCheckedList, tileIndex, &LEMgr::FindNearKeyCabinets, *this);
}

void LEMgr::AddKeyCabinetDone() {
    if (!levelConfig || keyCabinetTmpIndexList.empty()) return;
    if (!AllConnected(keyCabinetTmpIndexList, tmpkeyCabinetCheckedList,
                      [this](int first) { FindNearKeyCabinets(first); })) {
        TipU::ShowTip("钥匙柜未相连！", kTipSeconds);
        return;
    }
    levelConfig->diskRackList.push_back(std::move(keyCabinetTmpIndexList));
    keyCabinetTmpIndexList = {};
    KeyCabinetU::UpdateSprite_Edit();
}

void LEMgr::CheckAllKeyCabinet() {
    if (!levelConfig) return;
    auto& groups = levelConfig->diskRackList;
    std::erase_if(groups, [this](const std::vector<int>& group) {
        return std::any_of(group.begin(), group.end(), [this](int tile) { return !IsKeyCabinet(*levelConfig, tile); });
    });
    for (const auto& [tile, item] : mapGridItemDic) {
        LEGridItem* cell = item.Get();
        if (!cell || !IsKeyCabinet(*levelConfig, tile)) continue;
        if (std::any_of(groups.begin(), groups.end(),
                        [&](const std::vector<int>& group) { return Holds(group, tile); }))
            continue;
        cell->SetBarrierType_Random(true);
        RedrawPieces(*cell);
        // A cabinet placed and never grouped is gone: a later group must not take its jewel.
        std::erase(keyCabinetTmpIndexList, tile);
    }
}

void LEMgr::OnDeleteKeyCabinet(int tileIndex) {
    if (!levelConfig || !IsKeyCabinet(*levelConfig, tileIndex)) return;
    auto& groups = levelConfig->diskRackList;
    const auto group = std::find_if(groups.begin(), groups.end(),
                                    [tileIndex](const std::vector<int>& g) { return Holds(g, tileIndex); });
    if (group == groups.end()) return;
    for (int tile : *group) {
        LEGridItem* cell = CellAt(*this, tile);
        // The group's cabinets go with it, whichever tool deletes it; a cell the designer has since given another
        // piece keeps that piece.
        if (!cell || !IsKeyCabinet(*levelConfig, tile)) continue;
        cell->SetBarrierType_Random(true);
        RedrawPieces(*cell);
    }
    groups.erase(group);
    KeyCabinetU::UpdateSprite_Edit();
}

// --- Puzzle maps --------------------------------------------------------------------------------------------------

void LEMgr::FindNearPuzzles(int tileIndex) {
    FloodStep(puzzleTmpIndexList, tmpPuzzleCheckedList, tileIndex, &LEMgr::FindNearPuzzles, *this);
}

void LEMgr::AddPuzzleMapDone() {
    if (!levelConfig || puzzleTmpIndexList.empty()) return;
    if (!AllConnected(puzzleTmpIndexList, tmpPuzzleCheckedList, [this](int first) { FindNearPuzzles(first); })) {
        TipU::ShowTip("拼图格子未相连！", kTipSeconds);
        return;
    }
    auto map = std::make_shared<PuzzleMapConfig>(puzzleTmpIndexList);
    map->collectPriority = kPickedPuzzleCollectPriority;
    if (!levelConfig->puzzleMapCfgDic.Find(map->StartElementIndex))
        levelConfig->puzzleMapCfgDic.Set(map->StartElementIndex, map);
    PuzzleMapU::UpdateSprite_Edit();
}

// A map's cells carry no sky mark of their own once it is made (nor in the shipped levels): a cell has left its map
// when it is no cell of the board any more, or another sky has taken it.
void LEMgr::CheckAllPuzzleMap() {
    if (!levelConfig) return;
    std::vector<int> broken;
    for (const auto& [start, map] : levelConfig->puzzleMapCfgDic) {
        if (!map) continue;
        const bool lost = std::any_of(map->areaIndexList.begin(), map->areaIndexList.end(), [this](int tile) {
            auto config = levelConfig->GetTileConfig(tile);
            auto record = levelConfig->GetElementConfig(tile);
            return !config || config->IsBareTile() || !record ||
                   (record->skyType != SkyType::None && record->skyType != SkyType::PuzzleMap);
        });
        if (lost) broken.push_back(start);
    }
    for (auto it = broken.rbegin(); it != broken.rend(); ++it) levelConfig->puzzleMapCfgDic.Remove(*it);
    if (!broken.empty()) PuzzleMapU::UpdateSprite_Edit();
}

void LEMgr::OnDeletePuzzleMap(int tileIndex) {
    if (!levelConfig) return;
    std::shared_ptr<PuzzleMapConfig> found;
    for (const auto& [start, map] : levelConfig->puzzleMapCfgDic)
        if (map && map->Contain(tileIndex)) {
            found = map;
            break;
        }
    if (!found) return;
    for (int tile : found->areaIndexList) {
        LEGridItem* cell = CellAt(*this, tile);
        if (!cell) continue;
        cell->SetBarrierType_Random(false);
        if (auto record = levelConfig->GetElementConfig(tile); record && record->skyType == SkyType::PuzzleMap)
            record->skyType = SkyType::None;
        RedrawPieces(*cell);
        cell->updateSkyLayer();
    }
    levelConfig->puzzleMapCfgDic.Remove(found->StartElementIndex);
    PuzzleMapU::UpdateSprite_Edit();
}

// --- Bow ties and glass -------------------------------------------------------------------------------------------

void LEMgr::AddBowTieLineDone() { BowTieU::AddBowTieLineDone(); }

namespace {

void CoverAllWithGlass(LEMgr& editor, EditThirdGlassType glass) {
    if (!editor.levelConfig) return;
    for (const auto& [tile, item] : editor.mapGridItemDic) {
        LEGridItem* cell = item.Get();
        auto config = editor.levelConfig->GetTileConfig(tile);
        if (!cell || !config || config->tileType == TileType::Empty) continue;
        cell->SetGroundType_Glass(static_cast<int>(glass));
        cell->updateGroundLayer();
    }
}

}  // namespace

void LEMgr::AllCoveredGlass1() { CoverAllWithGlass(*this, EditThirdGlassType::Glass1); }
void LEMgr::AllCoveredGlass2() { CoverAllWithGlass(*this, EditThirdGlassType::Glass2); }

}  // namespace vr
