/*
 * Takes a piece from its pool for a flight and later makes it the element of its target cell. The
 * two calls form a pair: TakePiece marks the piece as a guest and adds one to its lock count, and
 * Land undoes both, so a piece taken must be landed once. Nothing is kept here between them.
 */
#include "elements/obstacles/barriers/SpawnerThrow.h"

#include "app/AudioMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "core/ObjectPool.h"
#include "elements/ElementSprite.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/pools/TilePool.h"
#include "ui/tween/TweenEx.h"
#include "ui/tween/TweenMakeU.h"

namespace vr {

namespace {
constexpr float kLandSwell = 1.05f, kLandSquash = 0.9f, kLandStepSeconds = 0.1f;
}  // namespace

ElementSprite* SpawnerThrowU::TakePiece(FlexElementType type, glm::vec3 at, float scale) {
    TilePool* pools = TilePool::Instance();
    ObjectPool* pool = pools ? pools->GetFlexSpritePool(type) : nullptr;
    Node* node = pool ? pool->ApplyObject(true) : nullptr;
    auto* piece = node ? node->Get<ElementSprite>() : nullptr;
    if (!piece) return nullptr;
    piece->IsGuest(true);
    piece->tileIndex = -1;
    node->SetWorldPosition(at);
    node->SetLocalScale(scale);
    piece->LockCount(piece->LockCount() + 1);
    return piece;
}

void SpawnerThrowU::Land(ElementSprite& piece, int target, std::string_view sound, void (*unlock)(int),
                         std::string_view missingTileError) {
    AudioMgr::PlaySound(sound);
    LevelLogic* logic = LevelLogic::Instance();
    // Knocked out before SetElementSprite puts the piece in the cell, for after that a lookup
    // would find the piece and not the old element.
    if (ElementSprite* standing = TileMgr::GetElementSprite(target); standing && standing != &piece && logic)
        logic->ExplodeTileNonRecursive(standing, false, true);
    if (unlock) unlock(target);
    if (Tile* tile = TileMgr::GetTile(target))
        tile->UnlockTile(kTargetLock);
    else if (!missingTileError.empty())
        Log::Error("{}{}", missingTileError, target);
    piece.IsGuest(false);
    piece.Init(target);
    Node& node = piece.GetNode();
    node.SetWorldPosition(MapU::GetTilePosition(target));
    if (logic) logic->SetElementSprite(target, &piece, false);
    piece.LockCount(piece.LockCount() - 1);
    node.SetLocalScale(kLandSwell);
    // The scale jumps to 1.05 at once, goes down to 0.9 and settles at 1.0, taking 0.2 seconds in
    // all.
    TweenMakeU::MakeSequence()
        .Append(TweenEx::ScaleToU(&node, kLandSquash, kLandStepSeconds))
        .Append(TweenEx::ScaleToU(&node, 1.0f, kLandStepSeconds))
        .SetTarget(node);
}

}  // namespace vr
