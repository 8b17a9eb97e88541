// The landing side of the two-phase hits: a reserved hit goes to whatever layer is on top of its cell when it
// lands, fires a special instead of damaging it, or damages the element, and each landing releases exactly one
// reservation.
#include "app/audio/HapticU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "elements/ElementSprite.h"
#include "elements/layers/CoverSprite.h"
#include "elements/layers/SkySprite.h"
#include "elements/main/FiveColorSprite.h"
#include "elements/main/FlexSprite.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentCast.h"
#include "play/MapDestroyU.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelLogicU.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/specials/SpecialSprite.h"

namespace vr {

namespace {

// Seconds handed to ExplodeElementSprite_Core as its delay, five frames at 60 a second. Because it
// is above zero, it puts off the vibration and lets delayUnlock hold the lock.
constexpr float kBreakThenLandDelay = 0.083333336f;

// The layer on top of the cell, if any, takes a hit meant for the element: true when one did.
bool LayerTakesHit(int tileIndex, ElementSprite& element) {
    // One hit takes one layer: sky is asked before cover and cover before surround, and the lower
    // ones stay for later hits. The choice is kept in a pointer so that the lock can be released
    // before the layer is broken.
    void (*destroy)(int) = nullptr;
    if (TileMgr::IsSkyed(tileIndex))
        destroy = MapDestroyU::DestroySky;
    else if (TileMgr::IsCovered(tileIndex))
        destroy = MapDestroyU::DestroyCover;
    else if (TileMgr::IsSurround(tileIndex))
        destroy = MapDestroyU::DestroySurround;
    // Here the lock has not been touched, so the caller still owes the release of the reservation.
    if (!destroy) return false;
    // Released before destroy runs, so whatever the breaking layer sets off already sees the
    // element without this reservation.
    element.LockCount(element.LockCount() - 1);
    destroy(tileIndex);
    return true;
}

void VibrateAfter(Component& owner, float delay) {
    if (delay <= 0) {
        HapticU::Vibrate();
        return;
    }
    owner.After(delay, [] { HapticU::Vibrate(); });
}

// Lowers the element's lock after delay, unless it went back to its pool meanwhile.
void UnlockAfter(ElementSprite& element, float delay) {
    // Pooled elements are used again, so the object may be a different piece when the timer fires.
    // If the count was 3 here and is 4 by then, the lock belongs to a later life and is left
    // alone.
    const int life = element.returnToPoolTimes;
    element.After(delay, [&element, life] {
        if (element.returnToPoolTimes == life) element.LockCount(element.LockCount() - 1);
    });
}

}  // namespace

// Lands one hit that was reserved earlier on the element's LockCount. The result is true when the
// hit reached the element or fired a special, and false when a layer took it or the hit was
// refused at the start.
bool LevelLogic::ExplodeElementSprite_Core(int tileIndex, ElementSprite* elementSprite, bool IsCreateCarpet,
                                           float delay, bool attackGroundAndAppend, bool delayUnlock, bool isMatched) {
    if (isLevelPass || !elementSprite || elementSprite->isDestory) return false;
    // Laid before the layers are asked, so the cell gets its carpet even when a cover then takes
    // the hit.
    if (IsCreateCarpet) CreateCarpet(tileIndex, tileIndex);
    if (LayerTakesHit(tileIndex, *elementSprite)) return false;
    if (auto* special = As<SpecialSprite>(elementSprite)) {
        // A special gives its lock back before it fires and does not use delay or delayUnlock, and
        // no vibration is started here for it.
        special->LockCount(special->LockCount() - 1);
        special->ActiveSpecial(IsCreateCarpet, attackGroundAndAppend);
        return true;
    }
    // Called at once whatever the delay is; the delay is passed on for the element to use.
    elementSprite->BeAttacked(tileIndex, delay, attackGroundAndAppend, isMatched);
    // The lock outlives this call only when both conditions hold. With delayUnlock set and a delay
    // of 0.083 it drops after 0.083 seconds; with delayUnlock off, or a delay of 0, it drops now.
    if (delayUnlock && delay > 0)
        UnlockAfter(*elementSprite, delay);
    else
        elementSprite->LockCount(elementSprite->LockCount() - 1);
    VibrateAfter(*this, delay);
    return true;
}

bool LevelLogic::ExplodeElementSprite_WithBreakParticle(int tileIndex, ElementSprite* elementSprite,
                                                        bool IsCreateCarpet, float delay, bool attackGroundAndAppend,
                                                        bool delayUnlock, bool isMatched) {
    if (auto* piece = As<FiveColorSprite>(elementSprite)) {
        // Either goal check is enough to hold back the break particles, so a piece wanted by a
        // goal does not also show them.
        const bool wanted =
            LevelTargetMgr::IsNeedCollect(piece->collectType, false) || LevelLogicU::IsNeedCollect(piece->collectType);
        if (!wanted) piece->ShowMatchDestroyedParticle(0, false);
    }
    return ExplodeElementSprite_Core(tileIndex, elementSprite, IsCreateCarpet, delay, attackGroundAndAppend,
                                     delayUnlock, isMatched);
}

bool LevelLogic::ExplodeFiveColorElementSpriteWithAnim(int tileIndex, ElementSprite* elementSprite, bool IsCreateCarpet,
                                                       bool attackGroundAndAppend, bool delayUnlock, bool isMatched) {
    // Unlike ExplodeElementSprite_WithBreakParticle, this shows the particles without asking the
    // goals, then lands the hit with the fixed delay.
    if (auto* piece = As<FiveColorSprite>(elementSprite)) piece->ShowMatchDestroyedParticle(0, false);
    return ExplodeElementSprite_Core(tileIndex, elementSprite, IsCreateCarpet, kBreakThenLandDelay,
                                     attackGroundAndAppend, delayUnlock, isMatched);
}

// The reservation being landed sits in one of two places: on the element's LockCount, or on the
// tile's ElementAttack lock when there is no element to hit. Each path has to release the one that
// matches. The result is false when a layer took the hit.
bool LevelLogic::ExplodeElementSpriteByPlane(int tileIndex, bool IsCreateCarpet, float delay,
                                             bool attackGroundAndAppend) {
    Tile* tile = TileMgr::GetTile(tileIndex);
    ElementSprite* element = tile ? tile->elementSprite.Get() : nullptr;
    // A penguin stands through a plane's landing: the hit goes to the cell under it.
    if (auto* flex = As<FlexSprite>(element); flex && flex->flexType == FlexElementType::Bird) element = nullptr;
    if (isLevelPass) return false;
    // With two reservations on the element, this release leaves a count of 1 and isPlaneLock stays
    // set; the flag is cleared when the count comes down to 0.
    auto releaseReservation = [&] {
        if (element) {
            element->LockCount(element->LockCount() - 1);
            if (element->LockCount() == 0) element->isPlaneLock = false;
        } else if (tile) {
            tile->UnlockTile(TileLockType::ElementAttack);
        }
    };
    if (TileMgr::IsSkyed(tileIndex)) {
        releaseReservation();
        MapDestroyU::DestroySky(tileIndex);
        return false;
    }
    if (TileMgr::IsCovered(tileIndex) || TileMgr::IsSurround(tileIndex)) {
        // Read before the lock is released and the layer broken, so the choice is settled while
        // the cell is unchanged. Cover goes first when both are present.
        const bool covered = TileMgr::IsCovered(tileIndex);
        if (element)
            element->LockCount(element->LockCount() - 1);
        else if (tile)
            tile->UnlockTile(TileLockType::ElementAttack);
        covered ? MapDestroyU::DestroyCover(tileIndex) : MapDestroyU::DestroySurround(tileIndex);
        return false;
    }
    // With nothing to attack, the hit goes to the ground if attackGroundAndAppend asks for it, and
    // counts as landed either way. Carpet is laid on this path and the next one only after no
    // layer took the hit, where ExplodeElementSprite_Core lays it first.
    if (!element) {
        if (tile) tile->UnlockTile(TileLockType::ElementAttack);
        if (IsCreateCarpet) CreateCarpet(tileIndex, tileIndex);
        if (attackGroundAndAppend) MapDestroyU::DestroyGroundElement(tileIndex);
        return true;
    }
    if (IsCreateCarpet) CreateCarpet(tileIndex, tileIndex);
    if (auto* special = As<SpecialSprite>(element)) {
        // Fired while the reservation is still held; it is given back by release below, the
        // reverse of the order in ExplodeElementSprite_Core.
        special->ActiveSpecial(IsCreateCarpet, attackGroundAndAppend);
    } else {
        if (element->isDestory) {
            Log::Error("存在对已销毁的元素造成伤害！");
            return false;
        }
        element->BeAttacked(tileIndex, delay, attackGroundAndAppend, false);
    }
    const int life = element->returnToPoolTimes;
    auto release = [element, life] {
        if (element->returnToPoolTimes != life) return;
        element->LockCount(element->LockCount() - 1);
        element->isPlaneLock = false;
    };
    // The reservation lasts until the delay has passed; without a delay it is given back before
    // this method returns.
    if (delay > 0)
        element->After(delay, release);
    else
        release();
    return true;
}

// Spends the hit on layers and never attacks the element itself. True means a cover or a surround
// was broken, with isIceCube telling the two apart. False has two meanings: a sky took the hit and
// the reservation is gone, or the cell had no layer and the reservation still stands.
bool LevelLogic::ExplodeCover(int tileIndex, ElementSprite* elementSprite, bool& isIceCube) {
    isIceCube = false;
    if (!elementSprite || isLevelPass || elementSprite->isDestory) return false;
    if (TileMgr::IsSkyed(tileIndex)) {
        elementSprite->LockCount(elementSprite->LockCount() - 1);
        MapDestroyU::DestroySky(tileIndex);
        return false;
    }
    if (TileMgr::IsCovered(tileIndex)) {
        elementSprite->LockCount(elementSprite->LockCount() - 1);
        MapDestroyU::DestroyCover(tileIndex);
        return true;
    }
    if (TileMgr::IsSurround(tileIndex)) {
        isIceCube = true;
        elementSprite->LockCount(elementSprite->LockCount() - 1);
        MapDestroyU::DestroySurround(tileIndex);
        return true;
    }
    return false;
}

// Takes its cell from the element and releases the lock once, up front, whichever branch then
// receives the hit. isChange lets the hit pass by a sky and keeps it off the ground.
void LevelLogic::ExplodeTileNonRecursive(ElementSprite* elementSprite, bool isCanCreateCarpet, bool isChange) {
    if (!elementSprite || elementSprite->isDestory) return;
    const int tileIndex = elementSprite->tileIndex;
    if (isCanCreateCarpet) CreateCarpet(tileIndex, tileIndex);
    elementSprite->LockCount(elementSprite->LockCount() - 1);
    // Guests, such as the copies made by LevelLogic::FlyGoalCopy, go straight back to the pool,
    // and the layers of the cell they carry are left alone.
    if (elementSprite->IsGuest()) {
        elementSprite->MarkDestryAndReturnPool();
        return;
    }
    // With isChange set, a cell with both sky and cover loses its cover and keeps the sky.
    if (!isChange && TileMgr::IsSkyed(tileIndex)) {
        MapDestroyU::DestroySky(tileIndex);
    } else if (TileMgr::IsCovered(tileIndex)) {
        MapDestroyU::DestroyCover(tileIndex);
    } else if (TileMgr::IsSurround(tileIndex)) {
        MapDestroyU::DestroySurround(tileIndex);
    } else if (auto* special = As<SpecialSprite>(elementSprite)) {
        special->ActiveSpecial(isCanCreateCarpet, !isChange);
    } else {
        elementSprite->BeAttacked(tileIndex, 0, !isChange, false);
    }
}

void LevelLogic::ExplodeNomalTileNonRecursive(ElementSprite* elementSprite, bool isCanCreateCarpet, bool isChange) {
    if (!elementSprite || elementSprite->isDestory) return;
    const int tileIndex = elementSprite->tileIndex;
    if (isCanCreateCarpet) CreateCarpet(tileIndex, tileIndex);
    if (elementSprite->IsGuest()) {
        elementSprite->LockCount(elementSprite->LockCount() - 1);
        elementSprite->MarkDestryAndReturnPool();
        return;
    }
    // Unlike ExplodeTileNonRecursive, a layered cell is left as it is: no layer breaks and the
    // lock is not released, so the reservation is still there for whoever lands it. A sky does not
    // hold the hit back when isChange is set.
    if (TileMgr::IsCovered(tileIndex) || TileMgr::IsSurround(tileIndex) || (!isChange && TileMgr::IsSkyed(tileIndex)))
        return;
    // Past the layer test the hit does land. A special is told not to attack the ground whatever
    // isChange says, while another piece does so unless isChange is set.
    elementSprite->LockCount(elementSprite->LockCount() - 1);
    if (auto* special = As<SpecialSprite>(elementSprite))
        special->ActiveSpecial(isCanCreateCarpet, false);
    else
        elementSprite->BeAttacked(tileIndex, 0, !isChange, false);
}

// Passes a matched piece's hit on to its sides. Specials and pieces that are not FiveColorSprite
// pass nothing on. The two lists belong to the caller, and SideHits gives the same pair to every
// piece of a match.
void LevelLogic::ExplodeSideElementSprite(ElementSprite* elementSprite,
                                          std::vector<Ref<ElementSprite>>* removeDuplicateList,
                                          std::vector<Ref<SkySprite>>* removeDuplicateSkySpritesList) {
    if (isLevelPass || !elementSprite) return;
    const int tileIndex = elementSprite->tileIndex;
    if (TileMgr::IsSCS(tileIndex)) return;
    if (As<SpecialSprite>(elementSprite)) return;
    if (auto* piece = As<FiveColorSprite>(elementSprite))
        piece->AttackSide(removeDuplicateList, removeDuplicateSkySpritesList, piece->Excel_MatchType());
}

// Hits at most one thing: the sky, else the cover, else the barrier itself. No LockCount is
// touched, so this is not the landing of a reserved hit.
void LevelLogic::DestroyBarrierSprite(ElementSprite* barrierSprite, bool isSideDestroy) {
    if (!barrierSprite) return;
    const int tileIndex = barrierSprite->tileIndex;
    // A sky that cannot be destroyed does not stop the hit, which moves on to the cover or the
    // barrier.
    if (BaseElement* sky = TileMgr::GetSky(tileIndex); sky && sky->Excel_IsCanDestroy()) {
        MapDestroyU::DestroySky(tileIndex);
    } else if (BaseElement* cover = TileMgr::GetCover(tileIndex); cover && cover->Excel_IsCanDestroy()) {
        // A side hit on a cover that does not accept side hits is used up here and does not reach
        // the barrier.
        if (!isSideDestroy || cover->Excel_IsCanBeSide()) MapDestroyU::DestroyCover(tileIndex);
    } else if (!TileMgr::IsCovered(tileIndex) && !TileMgr::IsSurround(tileIndex)) {
        // Reached only without cover or surround, so a cover that cannot be destroyed still
        // shields the barrier.
        barrierSprite->BeAttacked(tileIndex, 0, true, false);
    }
}

bool LevelLogic::ContainsElementSprite(int tileIndex) const {
    // The range test comes first, so an index off the board gives false without a tile lookup.
    if (!TileU::IsInMap911(tileIndex)) return false;
    Tile* tile = TileMgr::GetTile(tileIndex);
    return tile && tile->elementSprite;
}

}  // namespace vr
