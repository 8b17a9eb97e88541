#include "board/grid/SkyU.h"

#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "elements/layers/Blinds.h"
#include "elements/layers/Cloud.h"
#include "elements/layers/PuzzleMap.h"
#include "elements/layers/TableCloth.h"

#include <algorithm>

namespace vr {
namespace {

// An existing cell that is not bare: the only kind the cloud, blinds and picnic-cloth functions act on.
Tile* PlayCell(int tileIndex) {
    Tile* tile = TileMgr::GetTile(tileIndex);
    return TileEx::IsNullOrBare(tile) ? nullptr : tile;
}

template <typename T>
T* SkyOf(const Tile* tile) {
    if (!tile) return nullptr;
    SkySprite* sky = tile->skySprite.Get();
    return sky && sky->Kind().IsA(T::StaticKind()) ? static_cast<T*>(sky) : nullptr;
}

template <typename T>
void SetSky(int tileIndex, T* sky) {
    Tile* tile = PlayCell(tileIndex);
    if (!tile) return;
    tile->skySprite = sky;
    TileMgr::NoteChange();
}

template <typename T>
void RemoveSkyOf(int tileIndex) {
    Tile* tile = PlayCell(tileIndex);
    if (!SkyOf<T>(tile)) return;
    tile->skySprite = nullptr;
    TileMgr::NoteChange();
}

// Bits of the side neighbours that lie inside a puzzle map's area.
enum Side : int { kLeft = 1, kUp = 2, kRight = 4, kDown = 8 };

// The piece shape for each set of sides inside the area.
constexpr LevelCollectType kPuzzleShapes[16] = {
    LevelCollectType::None,      // none
    LevelCollectType::Puzzle3,   // left
    LevelCollectType::Puzzle13,  // up
    LevelCollectType::Puzzle10,  // left, up
    LevelCollectType::Puzzle9,   // right
    LevelCollectType::Puzzle6,   // left, right
    LevelCollectType::Puzzle4,   // up, right
    LevelCollectType::Puzzle2,   // left, up, right
    LevelCollectType::Puzzle1,   // down
    LevelCollectType::Puzzle12,  // left, down
    LevelCollectType::Puzzle14,  // up, down
    LevelCollectType::Puzzle11,  // left, up, down
    LevelCollectType::Puzzle7,   // right, down
    LevelCollectType::Puzzle15,  // left, right, down
    LevelCollectType::Puzzle5,   // up, right, down
    LevelCollectType::Puzzle8,   // all four
};

}  // namespace

bool SkyU::IsCloud(int tileIndex) { return SkyOf<Cloud>(PlayCell(tileIndex)) != nullptr; }

Cloud* SkyU::GetCloud(int tileIndex) { return SkyOf<Cloud>(PlayCell(tileIndex)); }

void SkyU::AddCloud(int tileIndex, Cloud* cottonCandy) { SetSky(tileIndex, cottonCandy); }

void SkyU::AddCloudByRuntime(int tileIndex, Cloud* conttonCandy) { SetSky(tileIndex, conttonCandy); }

void SkyU::RemoveCloud(int tileIndex) { RemoveSkyOf<Cloud>(tileIndex); }

void SkyU::AddBlinds(int tileIndex, Blinds* blinds) { SetSky(tileIndex, blinds); }

void SkyU::RemoveBlinds(int tileIndex) { RemoveSkyOf<Blinds>(tileIndex); }

TableCloth* SkyU::GetPicnicCloth(int tileIndex) { return SkyOf<TableCloth>(PlayCell(tileIndex)); }

void SkyU::AddPicnicCloth(int tileIndex, TableCloth* picnicCloth) { SetSky(tileIndex, picnicCloth); }

void SkyU::RemovePicnicCloth(int tileIndex) { RemoveSkyOf<TableCloth>(tileIndex); }

PuzzleMap* SkyU::GetPuzzleMap(int tileIndex) { return SkyOf<PuzzleMap>(TileMgr::GetTile(tileIndex)); }

void SkyU::AddPuzzleMap(int tileIndex, PuzzleMap* puzzleMap) {
    Tile* tile = TileMgr::GetTile(tileIndex);
    if (!tile) return;
    tile->skySprite = puzzleMap;
    TileMgr::NoteChange();
}

void SkyU::RemovePuzzleMap(int tileIndex) { RemoveSkyOf<PuzzleMap>(tileIndex); }

bool SkyU::IsTileLockCanUseHammer(int tileIndex) {
    Tile* tile = PlayCell(tileIndex);
    if (!tile || tile->IsStatus_Locked()) return false;
    return !SkyOf<TableCloth>(tile) && !SkyOf<PuzzleMap>(tile);
}

void SkyU::refreshPuzzleMapAfterInit(const LevelConfig& levelConfig) {
    for (const auto& [key, config] : levelConfig.puzzleMapCfgDic) {
        if (!config || config->areaIndexList.empty()) continue;
        if (PuzzleMap* map = GetPuzzleMap(config->areaIndexList.front())) map->RefreshAllCell();
    }
}

LevelCollectType SkyU::getPuzzleMapCollectType(const PuzzleMap* puzzleMap, int fillTargetIndex) {
    if (!puzzleMap || !puzzleMap->puzzleMapCellDic || !puzzleMap->config) return LevelCollectType::None;
    const auto& area = puzzleMap->config->areaIndexList;
    auto inArea = [&](DirectionType direction) {
        return std::find(area.begin(), area.end(), TileU::GetIndex_ByDirection(fillTargetIndex, direction)) !=
               area.end();
    };
    int sides = (inArea(DirectionType::Left) ? kLeft : 0) | (inArea(DirectionType::Up) ? kUp : 0) |
                (inArea(DirectionType::Right) ? kRight : 0) | (inArea(DirectionType::Down) ? kDown : 0);
    // A cell alone in the area gets the plain middle piece: with none it could never be filled, nor the map end.
    constexpr int kAllSides = kLeft | kUp | kRight | kDown;
    if (sides == 0 && std::find(area.begin(), area.end(), fillTargetIndex) != area.end()) sides = kAllSides;
    return kPuzzleShapes[sides];
}

}  // namespace vr
