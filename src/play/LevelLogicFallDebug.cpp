// Developer diagnostics of the refill: why the board still counts as busy, whether one cell holds it up, and why an
// over level has not ended.
#include "app/GameMgr.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "core/CoreState.h"
#include "core/GameDeadline.h"
#include "core/MotionTuning.h"
#include "core/QMC.h"
#include "core/TimeU.h"
#include "elements/ElementSprite.h"
#include "elements/layers/CoverSprite.h"
#include "elements/layers/GroundSprite.h"
#include "elements/layers/SkySprite.h"
#include "elements/layers/SurroundSprite.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"

#include <fmt/format.h>

namespace vr {
namespace {

bool IsActiveGuest(const Ref<ElementSprite>& ref) {
    const ElementSprite* element = ref.Get();
    return element && element->IsGuest() && element->GetNode().ActiveInHierarchy();
}

bool HoldsUp(const ElementSprite* element) {
    return element && (!element->IsStatus_Idle() || element->IsReparing || element->isPlaneLock);
}

}  // namespace

std::string LevelLogic::DebugCheckGenAndMove() {
    const float now = TimeU::GameSeconds();
    if (isNeedCheckMatch() && DeadlineCome(now, checkMatchDelayTime()) && DeadlineCome(now, checkMatchCDTime()))
        return "IsRepairing Reason A1";
    if (GameMgr::hasActivingCombo()) return "IsRepairing Reason A2";
    if (GameMgr::IsJustActiveSpecial()) return "IsRepairing Reason A23";
    if (GameMgr::totalActivatingpecialDestroySCount() > 0) return "IsRepairing Reason A4";
    if (GameMgr::AnimCollectingCount() > 0) return "IsRepairing Reason A5";
    if (!IsRepairingMap() && !DeadlineCome(now, waitCalmTime())) return "IsRepairing Reason A6";

    // The refill pass itself, with its effects, stopping at the first cell that keeps the board busy.
    for (Tile* tile : TileMgr::TileDropList()) {
        if (TileEx::IsNullOrBare(tile)) continue;
        auto busy = [tile](int reason) { return fmt::format("Repairing Tile:{}Reason {}", tile->tileIndex, reason); };
        if (tile->IsStatus_Locked()) {
            if (tile->isTileEnter) TileMgr::EndBirthRun(*tile);
            return busy(1);
        }
        if (CheckEntanceGen(tile)) return busy(2);
        if (ElementSprite* element = tile->elementSprite.Get()) {
            if (tile->isTileEnter && !element->isDropMoving) TileMgr::EndBirthRun(*tile);
            if (!element->IsStatus_Idle()) return busy(3);
            if (passTime < tile->recordDropTime + MotionTuning::Live().kDropIntervalDuration) return busy(4);
            if (!element->isDropMoving) CheckMove(tile);
            if (element->IsReparing) return busy(5);
            continue;
        }
        if (IsActiveGuest(tile->fillingElement)) return busy(6);
        if (IsActiveGuest(tile->passingElement)) return busy(7);
        if (IsActiveGuest(tile->AimingByElement)) return busy(8);
    }
    return "";
}

void LevelLogic::DebugGameState(bool busy) {
    // An over level ends once its board has settled and its goals have landed. A board that keeps changing is on its
    // way there, however long it takes (a win bonus of a hundred moves fires for over a minute), so the wait counts
    // from the board's last change: this long with nothing done is a stall.
    constexpr float kStall = 30;
    if (gameStatus() == LevelGameStatus::Start || (!busy && movingGoals == 0)) {
        debugOverWaitSince_ = debugOverWaitTold_ = -1;
        return;
    }
    if (debugOverWaitSince_ < 0 || TileMgr::Revision() != debugOverWaitRevision_) {
        debugOverWaitSince_ = debugOverWaitTold_ = passTime;
        debugOverWaitRevision_ = TileMgr::Revision();
    }
    if (passTime - debugOverWaitTold_ < kStall) return;
    debugOverWaitTold_ = passTime;
    // The cells that hold the board up, read without running the refill (which would move the game on).
    std::string cells;
    for (Tile* tile : TileMgr::TileDropList())
        if (tile && DebugIsTileRepairing(tile->tileIndex)) cells += fmt::format(" {}", tile->tileIndex);
    Log::Warn(
        "LevelLogic: the level is over and its board has stood still for {:.0f} s, still waiting: busy {}, cells "
        "held:{}, goals flying {}, specials going off {}, collections flying {}, end check running {}",
        passTime - debugOverWaitSince_, busy, cells.empty() ? " none" : cells, movingGoals,
        GameMgr::totalActivatingpecialDestroySCount(), GameMgr::AnimCollectingCount(), isCheckingToEndGame);
}

bool LevelLogic::DebugIsTileRepairing(int tileIndex) {
    Tile* tile = TileMgr::GetTile(tileIndex);
    if (TileEx::IsNullOrBare(tile)) return false;
    if (tile->IsStatus_Locked()) return true;
    if (const ElementSprite* element = tile->elementSprite.Get()) {
        if (HoldsUp(element)) return true;
        if (passTime > 0 && passTime < tile->recordDropTime + MotionTuning::Live().kDropIntervalDuration) return true;
    } else if (IsActiveGuest(tile->fillingElement) || IsActiveGuest(tile->passingElement) ||
               IsActiveGuest(tile->AimingByElement)) {
        return true;
    }
    const ElementSprite* layers[] = {tile->skySprite.Get(), tile->coverSprite.Get(), tile->surroundSprite.Get(),
                                     tile->groundSprite.Get()};
    for (const ElementSprite* layer : layers)
        if (HoldsUp(layer)) return true;
    return false;
}

}  // namespace vr
