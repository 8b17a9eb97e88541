// The board's part in the tutorial: once the board has settled with specials on it, the guide may show the player
// how to fire one by a tap, and then how to swap two together.
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "elements/ElementSprite.h"
#include "elements/main/Bird.h"
#include "engine/scene/ComponentCast.h"
#include "main/guide/GuideData.h"
#include "main/guide/GuideMgr.h"
#include "play/flow/LevelLogic.h"

namespace vr {
namespace {

bool AnyGhostOnBoard() {
    for (Tile* tile : TileMgr::TileList())
        if (tile && As<Ghost>(tile->elementSprite.Get())) return true;
    return false;
}

}  // namespace

void LevelLogic::CheckSpecialGuides() {
    // One guide step at a time: a special made while another step is on screen waits for it to end.
    if (isShowNewElement || specialElementSprites.empty() || GuideMgr::IsInGuide()) return;
    // The guide names the special's cell. A ghost climbs in the move's own step, a frame or two after the board
    // rests, into the cell above it, and sends the piece there a row down: the guide waits for that step, or it
    // points at the ghost and takes no tap but one on the ghost's cell.
    if (IsMoveStepPending() && AnyGhostOnBoard()) return;
    const GuideData& guide = GuideData::Instance();
    ElementSprite* special = nullptr;
    if (guide.totalClickSpecialCount == 0 && IsHaveSpecialElement_ToDoubleClick(&special) && special &&
        GuideMgr::CheckSpecialClickGuide(special->tileIndex))
        return;
    if (specialElementSprites.size() >= 2 && guide.totalCombineSpecialCount == 0 &&
        GuideMgr::IsHaveCombineSpecialElementsGuide())
        IsHaveSpecialElement_ToCombine();
}

}  // namespace vr
