/*
 * Hands out the pooled piece an entrance's configuration asks for and answers small questions
 * about an element or its cell. Nothing here keeps state: cells are resolved through TileMgr by
 * index, and kinds by casting the element to the class that carries them. A step that finds
 * nothing ends the chain, so a missing pool gives no node, and an element of another class gives
 * None.
 */
#include "elements/ElementSpriteU.h"

#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/level/LevelRecords.h"
#include "board/spawn/ElementGenU.h"
#include "core/ObjectPool.h"
#include "elements/ElementSprite.h"
#include "elements/main/FlexSprite.h"
#include "elements/obstacles/barriers/BarrierSprite.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Node.h"
#include "play/pools/TilePool.h"
#include "play/specials/SpecialSprite.h"

namespace vr {
ElementSprite* ElementSpriteU::createElementSprite_ByEntranceGenCfg(const EntranceGenConfig& entranceConfig,
                                                                    int entranceElementIndex) {
    TilePool* pools = TilePool::Instance();
    if (!pools) return nullptr;
    ObjectPool* pool = nullptr;
    // The flex kind takes precedence: with both flexType and specialType set, only flexType
    // decides the piece. The special kind is looked at when flexType is None.
    if (entranceConfig.flexType != FlexElementType::None) {
        FlexElementType type = entranceConfig.flexType;
        // The two random kinds must become a concrete colour before the pool is looked up.
        // entranceElementIndex matters only here; a fixed kind ignores it.
        if (type == FlexElementType::Jewel_Random)
            type = ElementTypeU::randomBaseColorType_available(entranceElementIndex);
        else if (type == FlexElementType::Puzzle_Random)
            type = ElementTypeU::randomPuzzleColorType_available(entranceElementIndex);
        pool = pools->GetFlexSpritePool(type);
    } else if (entranceConfig.specialType != SpecialElementType::None) {
        pool = pools->GetSpecialSpritePool(entranceConfig.specialType);
    } else {
        return nullptr;
    }
    Node* node = pool ? pool->ApplyObject(true) : nullptr;
    return node ? node->Get<ElementSprite>() : nullptr;
}

void ElementSpriteU::CancleHiddenTile(int tileIndex) {
    if (ElementSprite* element = TileMgr::GetElementSprite(tileIndex)) element->IsHidden(false);
}

void ElementSpriteU::CancleHiddenAreaTile(const std::vector<int>* tileIndexList) {
    // A null list means no cells to show. Cells in the list that have no element are skipped one
    // by one.
    if (!tileIndexList) return;
    for (int tileIndex : *tileIndexList) CancleHiddenTile(tileIndex);
}

Tile* ElementSpriteEx::GetTile(const ElementSprite* es) { return es ? TileMgr::GetTile(es->tileIndex) : nullptr; }

void ElementSpriteEx::LockTile(const ElementSprite* es, TileLockType lockType) {
    if (Tile* tile = GetTile(es)) tile->LockTile(lockType);
}

FlexElementType ElementSpriteEx::GetFlexElementType(const ElementSprite* es) {
    const FlexSprite* flex = As<FlexSprite>(es);
    return flex ? flex->flexType : FlexElementType::None;
}

SpecialElementType ElementSpriteEx::GetSpecialElementType(const ElementSprite* es) {
    const SpecialSprite* special = As<SpecialSprite>(es);
    return special ? special->specialType : SpecialElementType::None;
}

BarrierElementType ElementSpriteEx::GetBarrierElementType(const ElementSprite* es) {
    const BarrierSprite* barrier = As<BarrierSprite>(es);
    return barrier ? barrier->barrierType : BarrierElementType::None;
}

void SpineAnimationEx::ResetToBeginning(ClipPlayer& spine) {
    // The zero-length step comes after the reset so that it works from the reset pose, and it
    // moves the clip on by no time.
    spine.SetupPose();
    spine.Advance(0);
}

}  // namespace vr
