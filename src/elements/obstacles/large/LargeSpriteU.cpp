/*
 * Places a block of cells in the world, registers an obstacle on its cells and decides whether a
 * hit on one cell may reach it, keeping no state of its own.
 */
#include "elements/obstacles/large/LargeSpriteU.h"

#include "board/grid/MapU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "core/QMC.h"
#include "core/ScreenU.h"
#include "elements/layers/SkySprite.h"
#include "elements/obstacles/large/LargeSprite.h"
#include "play/flow/LevelLogic.h"

namespace vr {

glm::vec3 LargeSpriteU::GetElementPos(int tileIndex, int sizeX, int sizeY) {
    // The shift from the first cell's centre is half a tile for each further column or row: a 3 x
    // 3 block moves one tile right and one down, a 2 x 1 block half a tile right.
    const glm::vec3 offset{QMC::kTileSizeX * 0.5f * static_cast<float>(sizeX - 1),
                           -QMC::kTileSizeY * 0.5f * static_cast<float>(sizeY - 1), 0.0f};
    return MapU::GetTilePosition(tileIndex) + offset * ScreenU::GetPadMapScale();
}

void LargeSpriteU::SetAreaElementSprite(const std::vector<int>& areaIndexList, LargeSprite* largeSprite) {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic) return;
    for (int tileIndex : areaIndexList) logic->SetElementSprite(tileIndex, largeSprite);
}

bool LargeSpriteU::IsLargeElementCanAttacked(int tileIndex) {
    Tile* tile = TileMgr::GetTile(tileIndex);
    if (!tile || tile->isTileBare || tile->IsInvincible()) return false;
    ElementSprite* element = tile->elementSprite.Get();
    if (!element || !element->Kind().IsA(LargeSprite::StaticKind())) return false;
    if (SkySprite* sky = tile->skySprite.Get(); sky && sky->Hp() >= 1 && sky->LockCount() == 0) return true;
    // The cell's own sky does not matter here: if its LockCount is above 0, the answer still
    // depends only on the other cells.
    return !static_cast<LargeSprite*>(element)->isOtherAreaLockBySky(tileIndex);
}

}  // namespace vr
