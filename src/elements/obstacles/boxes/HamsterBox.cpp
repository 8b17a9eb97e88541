/*
 * Moves hamsters between boxes as the boxes are hit, each box holding its rider by reference. Init
 * seats a pooled hamster on a listed cell; a hit calls Escape, which hands the rider to a
 * neighbour or catches it, and Land settles the leap kJumpTime later. During the leap the target
 * box has its LockCount raised and its flag set, and Land reverses both. Catch ends a hamster's
 * run from either Escape or Land, and isCaught limits it to once per life.
 */
#include "elements/obstacles/boxes/HamsterBox.h"

#include "app/AudioMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/BoardKinds.h"
#include "core/ObjectPool.h"
#include "core/RandomU.h"
#include "elements/main/PieceU.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/TilePool.h"
#include "ui/tween/TweenEx.h"

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(HamsterBox)
VR_REGISTER_COMPONENT(MovingHamster)

VR_BOARD_KIND(BarrierElementType::HamsterBox1, BarrierElementType::HamsterBox3)
VR_BOARD_KIND(BarrierElementType::MovingHamster, BarrierElementType::MovingHamster,
              .goal = LevelCollectType::MovingHamster, .goalPicture = "MovingHamster", .palette = "MovingHamster")

HamsterBox* MovingHamsterU::BoxAt(int tileIndex) {
    // The kind is checked before the cast, so an empty cell or another element gives null.
    ElementSprite* element = TileMgr::GetElementSprite(tileIndex);
    return element && element->Kind().IsA(HamsterBox::StaticKind()) ? static_cast<HamsterBox*>(element) : nullptr;
}

// --- The box ---------------------------------------------------------------------------------------------------------

void HamsterBox::OnEnable() {
    Super::OnEnable();
    hamster = {};
    isHamBoxLockByMovingHamster = false;
}

void HamsterBox::Init(int cell) {
    BarrierSprite::Init(cell);
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic || !logic->levelConfig) return;
    const auto& starts = logic->levelConfig->hamsterConfigList;
    if (std::ranges::find(starts, cell) == starts.end()) return;
    TilePool* pools = TilePool::Instance();
    ObjectPool* pool = pools ? pools->GetBarrierSpritePool(BarrierElementType::MovingHamster) : nullptr;
    Node* node = pool ? pool->ApplyObject(true) : nullptr;
    auto* rider = node ? node->Get<MovingHamster>() : nullptr;
    if (!rider) return;
    node->SetWorldPosition(MapU::GetTilePosition(cell));
    SetHamster(rider);
}

void HamsterBox::Preload() {
    BarrierSprite::Preload();
    if (TilePool* pools = TilePool::Instance())
        pools->SetBarrierPrefabsPool(static_cast<int32_t>(BarrierElementType::MovingHamster));
}

void HamsterBox::PlaySound_BeAttacked() { AudioMgr::PlaySound("LevelScene/Hamster_Box_Hit"); }

int HamsterBox::GetPlaneTargetWeight(int targetIndex) {
    int weight = excel.Weight;
    // A leaping hamster already counts for the box it is heading to, since SetHamster runs at
    // take-off. A box weight of 3 with a rider's 5 gives 8.
    if (MovingHamster* rider = hamster.Get()) weight += rider->GetPlaneTargetWeight(targetIndex);
    return weight;
}

void HamsterBox::BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool) {
    if (PieceU::RefuseSpentHit(*this)) return;
    // The rider must leave before the base class takes the hit. If the reference stayed after a
    // leap, this box's return to the pool would take the hamster along. While one is still in the
    // air towards this box, Escape is skipped and Land decides its fate.
    if (MovingHamster* rider = hamster.Get(); rider && !isHamBoxLockByMovingHamster)
        if (rider->Escape()) hamster = {};
    BarrierSprite::BeAttacked(atkedElementIndex, delay, attackGroundAndAppend, false);
}

void HamsterBox::MarkDestryAndReturnPool() {
    DestryMovingHamster();
    BarrierSprite::MarkDestryAndReturnPool();
}

void HamsterBox::SetHamster(MovingHamster* movingHamster) {
    if (!movingHamster) return;
    movingHamster->tileIndex = tileIndex;
    hamster = Ref<MovingHamster>(movingHamster);
}

// Returns the rider without going through Catch, so nothing is counted here.
void HamsterBox::DestryMovingHamster() {
    if (MovingHamster* rider = hamster.Get()) rider->MarkDestryAndReturnPool();
    hamster = {};
}

// The flag covers a leap in progress and the matching tileIndex covers a sitting hamster. A
// reference to a rider that has moved to another cell does not count as cover.
bool HamsterBox::isCoveredByMovingHamster() const {
    if (isHamBoxLockByMovingHamster) return true;
    const MovingHamster* rider = hamster.Get();
    return rider && rider->tileIndex == tileIndex;
}

// --- The hamster -----------------------------------------------------------------------------------------------------

void MovingHamster::OnEnable() {
    // jumpCount is deliberately left running: restarting it at 0 could let a landing from an
    // earlier life match a new leap's number.
    Super::OnEnable();
    isCaught = false;
}

bool MovingHamster::Escape() {
    std::vector<HamsterBox*> free;
    for (int cell : TileU::GetIndexList_Near4(tileIndex)) {
        HamsterBox* box = MovingHamsterU::BoxAt(cell);
        if (box && box->Hp() != 0 && !box->isCoveredByMovingHamster()) free.push_back(box);
    }
    if (!free.empty()) {
        // The draw is given the last valid index, so three free boxes pass 2 and a single one
        // passes 0.
        HamsterBox* box = free[static_cast<size_t>(RandomU::RandomInt(static_cast<int32_t>(free.size()) - 1))];
        box->LockCount(box->LockCount() + 1);
        // This also moves the hamster's tileIndex to the new cell at take-off, so the neighbours
        // of the old cell have to be gathered before it.
        box->SetHamster(this);
        box->setHamBoxLockedByMovingHamster(true);
        TweenEx::MoveToU(&GetNode(), MapU::GetTilePosition(box->tileIndex), kJumpTime);
        if (ClipPlayer* clips = animator.Get(); clips && clips->HasClip(kJumpClip)) clips->Play(kJumpClip);
        AudioMgr::PlaySound("LevelScene/Hamster_Jump");
        // The landing is a delayed call, not the tween's end: a box broken under the leap hands the hamster back to
        // its pool, which kills the tween, and the hamster must still be caught when it comes down.
        const int jump = ++jumpCount;
        After(kJumpTime, [this, jump, target = Ref<HamsterBox>(box)] { Land(jump, target); });
        return true;
    }
    HamsterBox* own = MovingHamsterU::BoxAt(tileIndex);
    // With no free neighbour, a box that has hit points left keeps its hamster, and the caller
    // keeps its reference.
    if (own && own->Hp() != 0) return false;
    Catch(LevelTargetMgr::IsNeedCollect(collectType, false));
    return true;
}

void MovingHamster::Land(int jump, Ref<HamsterBox> target) {
    // If leap 2 has begun when leap 1's call arrives, 1 differs from 2 and the old landing changes
    // nothing.
    if (jump != jumpCount) return;
    HamsterBox* box = target.Get();
    if (!box) return;
    box->setHamBoxLockedByMovingHamster(false);
    box->LockCount(box->LockCount() - 1);
    if (box->Hp() >= 1) return;
    // The box broke, or is about to under a hit on its way: the hamster is caught here, and the box forgets it so
    // that the hit still to land there finds no hamster to chase a second time.
    if (box->hamster.Get() == this) box->hamster = {};
    Catch(true);
}

void MovingHamster::Catch(bool count) {
    if (isCaught) return;
    // Set before the return to the pool, so a second call stops at the check above. The hamster
    // goes back even when it is not to be counted.
    isCaught = true;
    MarkDestryAndReturnPool();
    if (!count) return;
    AudioMgr::PlaySound("LevelScene/Hamster_Caught");
    Collected();
}

}  // namespace vr
