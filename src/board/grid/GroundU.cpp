/*
 * Reads and changes the ground layer of a cell by kind, with one slot per cell shared by blankets,
 * carpets and flower floors. Lookups go through GroundOf, which answers none for a missing cell,
 * an empty slot or a ground of another kind. Changes go through SetGround and RemoveGroundOf,
 * which also note the change with TileMgr, and the refresh functions only ask floors to redraw.
 */
#include "board/grid/GroundU.h"

#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "elements/layers/Blanket.h"
#include "elements/layers/Carpet.h"
#include "elements/layers/FlowerFloor.h"
#include "play/flow/LevelLogic.h"

namespace vr {
namespace {

// The cell's ground when it is present and of kind T; none otherwise.
template <typename T>
T* GroundOf(const Tile* tile) {
    if (!tile) return nullptr;
    GroundSprite* ground = tile->groundSprite.Get();
    return ground && ground->Kind().IsA(T::StaticKind()) ? static_cast<T*>(ground) : nullptr;
}

// Clears the slot only when it holds a T, so removing a blanket from a carpeted cell changes
// nothing and notes no change.
template <typename T>
void RemoveGroundOf(int tileIndex) {
    Tile* tile = TileMgr::GetTile(tileIndex);
    if (!GroundOf<T>(tile)) return;
    tile->groundSprite = nullptr;
    TileMgr::NoteChange();
}

// The index must have a cell. A ground already in the slot is replaced, whatever its kind.
void SetGround(int tileIndex, GroundSprite* ground) {
    TileMgr::GetTile(tileIndex)->groundSprite = ground;
    // A layer change names the whole board, so findings kept about resting pieces are not reused
    // after it.
    TileMgr::NoteChange();
}

void RefreshFrame(int tileIndex) {
    if (FlowerFloor* floor = GroundU::GetFlowerFloorSprite(tileIndex)) floor->refreshFlowerFloorFrame();
}

}  // namespace

bool GroundU::IsBlanket(int tileIndex) { return GroundOf<Blanket>(TileMgr::GetTile(tileIndex)) != nullptr; }

// With showHp 2, a blanket showing 1 gives none and one showing 2 or more is returned.
Blanket* GroundU::GetBlanket(int tileIndex, int showHp) {
    Blanket* blanket = GroundOf<Blanket>(TileMgr::GetTile(tileIndex));
    return blanket && blanket->ShowHp() >= showHp ? blanket : nullptr;
}

void GroundU::AddBlanket(int tileIndex, Blanket* woolen) { SetGround(tileIndex, woolen); }

void GroundU::RemoveBlanket(int tileIndex) { RemoveGroundOf<Blanket>(tileIndex); }

bool GroundU::IsCarpet(int tileIndex) { return GroundOf<Carpet>(TileMgr::GetTile(tileIndex)) != nullptr; }

Carpet* GroundU::GetCarpet(int tileIndex) { return GroundOf<Carpet>(TileMgr::GetTile(tileIndex)); }

void GroundU::AddCarpet(int tileIndex, Carpet* carpet) { SetGround(tileIndex, carpet); }

void GroundU::preRefreshCarpet(int, int) {}

// Stricter than GetFlowerFloorSprite, as the tile must also pass IsGround.
bool GroundU::IsFlowerFloor(int tileIndex) {
    Tile* tile = TileMgr::GetTile(tileIndex);
    return tile && tile->IsGround() && GroundOf<FlowerFloor>(tile);
}

FlowerFloor* GroundU::GetFlowerFloorSprite(int tileIndex) { return GroundOf<FlowerFloor>(TileMgr::GetTile(tileIndex)); }

void GroundU::AddLuckyCloverLeaf(int tileIndex, FlowerFloor* flowerFloor) { SetGround(tileIndex, flowerFloor); }

void GroundU::RemoveLuckyCloverLeaf(int tileIndex) { RemoveGroundOf<FlowerFloor>(tileIndex); }

void GroundU::refreshFlowerFloorFrame() {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic || !logic->levelConfig) return;
    for (int row = 0; row < logic->levelConfig->mapRow; ++row)
        for (int col = 0; col < logic->levelConfig->mapCol; ++col) {
            int tileIndex = TileU::GetIndex(row, col);
            if (IsFlowerFloor(tileIndex)) RefreshFrame(tileIndex);
        }
}

// Redraws the side neighbours only, not the cell itself; the map check drops neighbours beyond the
// border.
void GroundU::refreshRoundFlowerFloorFrame(int tileIndex) {
    for (DirectionType direction :
         {DirectionType::Left, DirectionType::Right, DirectionType::Up, DirectionType::Down}) {
        int neighbour = TileU::GetIndex_ByDirection(tileIndex, direction);
        if (TileU::IsInMap911(neighbour) && IsFlowerFloor(neighbour)) RefreshFrame(neighbour);
    }
}

}  // namespace vr
