/*
 * Lands hits on the layers of one cell, looking the layer up by tile index on each call and
 * keeping nothing in between. The calls for a single layer just pass the hit on, while
 * HitLayerUnreserved also takes the hit point itself. BreakGridElements works from the top down:
 * the sky decides first, then the element, and LevelLogic lays the carpet if both let it through.
 */
#include "play/MapDestroyU.h"

#include "board/grid/GroundU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "elements/ElementSprite.h"
#include "elements/layers/AppendSpriteU.h"
#include "elements/layers/Blinds.h"
#include "elements/layers/Bubble.h"
#include "elements/layers/CoverSprite.h"
#include "elements/layers/GroundSprite.h"
#include "elements/layers/PuzzleMap.h"
#include "elements/layers/SkySprite.h"
#include "elements/layers/SurroundSprite.h"
#include "elements/layers/TableCloth.h"
#include "engine/base/Log.h"
#include "play/flow/LevelLogic.h"

namespace vr {

void MapDestroyU::DestroySky(int tileIndex) {
    if (SkySprite* sky = TileMgr::GetSky(tileIndex)) sky->Attacked();
}

void MapDestroyU::DestroyCover(int tileIndex) {
    if (CoverSprite* cover = TileMgr::GetCover(tileIndex)) cover->BeAttacked(tileIndex, 0, true, false);
}

void MapDestroyU::DestroySurround(int tileIndex) {
    if (SurroundSprite* surround = TileMgr::GetSurround(tileIndex)) surround->BeAttacked(tileIndex, 0, true, false);
}

bool MapDestroyU::HitLayerUnreserved(int tileIndex) {
    ElementSprite* layer = TileMgr::GetCover(tileIndex);
    if (!layer) layer = TileMgr::GetSurround(tileIndex);
    if (!layer) return false;
    // With one free point, a first call takes it and lands; a second finds 0 and only reports that
    // a layer is there.
    if (layer->Hp() <= 0) return true;
    layer->SubHp();
    layer->BeAttacked(tileIndex, 0, true, false);
    return true;
}

void MapDestroyU::DestroyAppend(int tileIndex) {
    if (Bubble* bubble = AppendSpriteU::GetBubble(tileIndex)) bubble->BeAttacked(tileIndex, 0, true, false);
}

void MapDestroyU::DestroyGroundElement(int tileIndex) {
    if (GroundSprite* ground = TileMgr::GetGround(tileIndex)) ground->Attacked();
}

void MapDestroyU::BreakGridElements(int startTileIndex, int elementIdx, bool isCarpet) {
    Tile* tile = TileMgr::GetTile(elementIdx);
    if (TileEx::IsNullOrBare(tile)) return;
    if (SkySprite* sky = tile->skySprite.Get()) {
        // A cloth or map ends the blast, carpet included. Sky layers other than these and blinds
        // do not stop the carpet.
        if (dynamic_cast<TableCloth*>(sky) || dynamic_cast<PuzzleMap*>(sky)) return;
        // Blinds open a cell through their own landing; the element's plain hit would leave them unopened.
        if (dynamic_cast<Blinds*>(sky)) {
            sky->Attacked();
            return;
        }
    }
    if (!isCarpet) return;
    // An empty cell follows the spreading rules alone; an element must let its hits reach the ground.
    const ElementSprite* element = tile->elementSprite.Get();
    // Being destroyable or dropable is enough; only an element that is neither keeps the carpet
    // out.
    if (element && !element->Excel_IsCanDestroy() && !element->Excel_IsDropable()) return;
    // A cell that already has carpet gets no second one.
    if (GroundU::IsCarpet(elementIdx)) return;
    if (LevelLogic* logic = LevelLogic::Instance()) logic->CreateCarpet(startTileIndex, elementIdx);
}

}  // namespace vr
