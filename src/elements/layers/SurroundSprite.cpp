/*
 * Keeps a surround tied to the slot of the tile it stands on. During a fall RemoveByDropBind
 * empties the slot and ChangeByDropBind fills the one at the new cell; the slot changes made here
 * are reported through NoteChange.
 */
#include "elements/layers/SurroundSprite.h"

#include "board/grid/MapU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "ui/tween/TweenEx.h"

namespace vr {

VR_REGISTER_COMPONENT(SurroundSprite)

namespace {
constexpr float kTapRaiseSeconds = 0.5f;
}  // namespace

void SurroundSprite::Init(int cell) {
    tileIndex = cell;
    GetNode().SetWorldPosition(MapU::GetTilePosition(cell));
}

void SurroundSprite::OnTouchClick() {
    Super::OnTouchClick();
    AddOrder_ByClick(kTapRaiseSeconds);
}

void SurroundSprite::Destroyed() { MarkDestryAndReturnPool(); }

void SurroundSprite::RemoveByDropBind() {
    if (Tile* tile = TileMgr::GetTile(tileIndex)) {
        tile->surroundSprite = nullptr;
        TileMgr::NoteChange();
    }
}

void SurroundSprite::ChangeByDropBind(int dropingToIndex) {
    // Only a surround with Hp left moves on. At 0 it keeps its tileIndex, and its slot is emptied
    // only if it still holds this surround, so another one there is not lost.
    if (Hp() != 0) {
        if (TileMgr::GetTile(dropingToIndex)) TileMgr::AddSurround(dropingToIndex, this);
        tileIndex = dropingToIndex;
        return;
    }
    Tile* tile = TileMgr::GetTile(tileIndex);
    if (tile && tile->surroundSprite.Get() == this) {
        tile->surroundSprite = nullptr;
        TileMgr::NoteChange();
        Log::Error("Error:错误1 ChangeByDropBind dropingToIndex:{} InstanceID:{}", dropingToIndex, InstanceID);
    } else {
        Log::Error("Error:错误2 ChangeByDropBind dropingToIndex:{} InstanceID:{}", dropingToIndex, InstanceID);
    }
}

int SurroundSprite::GetPlaneTargetWeight(int targetIndex) {
    // A surround whose Hp is used up draws no more planes.
    return Hp() == 0 ? 0 : Super::GetPlaneTargetWeight(targetIndex);
}

void SurroundSprite::PlayEntrence(float fadeInTime) {
    SpriteRenderer* renderer = spriteRenderer.Get();
    if (!renderer) return;
    // The fade ends at plain white, so any tint set before is lost.
    renderer->color = {1, 1, 1, 0};
    TweenEx::ColorToU(renderer, glm::vec4(1), fadeInTime);
}

}  // namespace vr
