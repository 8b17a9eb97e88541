// The board's part in the tutorial: once the board has settled with specials on it, the guide may show the player
// how to fire one by a tap, and then how to swap two together.
#include "elements/ElementSprite.h"
#include "main/guide/GuideData.h"
#include "main/guide/GuideMgr.h"
#include "play/flow/LevelLogic.h"

namespace vr {

void LevelLogic::CheckSpecialGuides() {
    // One guide step at a time: a special made while another step is on screen waits for it to end.
    if (isShowNewElement || specialElementSprites.empty() || GuideMgr::IsInGuide()) return;
    // The guide names the special's cell, and the spent move's own step comes a frame or two after the board rests
    // and may move the piece (a ghost climbs into the cell above it and sends the piece there a row down): the guide
    // waits for that step, or it may point at a cell the special has left and take no tap but one on that cell.
    if (IsMoveStepPending()) return;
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
