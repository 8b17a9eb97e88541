// A plane going off alone: it hits the cross of cells around it, takes off, and a plane flies to the cell that most
// needs a hit.
#include "app/AudioMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "core/CoreState.h"
#include "core/DelayCallU.h"
#include "core/QMC.h"
#include "core/TimeU.h"
#include "elements/layers/SkySprite.h"
#include "elements/main/FiveColorSprite.h"
#include "elements/obstacles/large/LargeSprite.h"
#include "elements/obstacles/large/LargeSpriteU.h"
#include "engine/Engine.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Node.h"
#include "play/MapDestroyU.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelLogicU.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"
#include "play/specials/Combo.h"
#include "play/specials/PlaneTargetU.h"
#include "play/specials/SpecialPlane.h"

namespace vr {

namespace {

constexpr std::string_view kTakeOffSound = "LevelScene/Special_Plane_Take_Off";
constexpr std::string_view kCrossExplode = "crossExplode";
// One frame short of a tenth of a second.
constexpr float kCrossDelay = 0.1f - QMC::kFrameTime;
// Counted from the start of the take-off. It is longer than kTakeOffTime, so a plane without its
// animation still gets onTakenOff before onDone.
constexpr float kCleanUpDelay = 1.1f;
constexpr float kCrossDropHold = 0.2f;
constexpr float kColourGroundDelay = 0.1f;
// How long the take-off lasts for a plane without its animation.
constexpr float kTakeOffTime = 0.3f;
constexpr int kFlightAngle = 40;

}  // namespace

// Lists the cell and its four neighbours, column by column from the left: for row 4, column 4 that
// is (4,3), (3,4), (4,4), (5,4), (4,5). Cells past the largest board are left out, so row 0,
// column 0 gives three: (0,0), (1,0), (0,1).
std::vector<int> PlaneAndJewelCombo::CrossCells(int tileIndex) {
    const int row = TileU::GetRow(tileIndex), col = TileU::GetCol(tileIndex);
    std::vector<int> cells;
    for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr) {
            if (dc != 0 && dr != 0) continue;
            const int r = row + dr, c = col + dc;
            if (r < 0 || c < 0 || r >= QMC::kRowMax || c >= QMC::kColMax) continue;
            cells.push_back(TileU::GetIndex(r, c));
        }
    return cells;
}

// Lands one hit of the cross; PlanePairCombo uses it too. A null piece means there is no piece to
// hit, and the blow falls on the sky or, without one, on the carpet and the ground.
void PlaneAndJewelCombo::HitCrossCell(const SpecialPlane& plane, ElementSprite* piece, int cell, bool carpet,
                                      int carpetFrom) {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic) return;
    if (piece) {
        if (plane.Excel_IsAttackCanSide()) logic->ExplodeSideElementSprite(piece, nullptr, nullptr);
        const bool goal =
            LevelTargetMgr::IsNeedCollect(piece->collectType, false) || LevelLogicU::IsNeedCollect(piece->collectType);
        // A colour piece outside the open goals goes the animated way; anything else, goal colours
        // included, breaks with particles.
        if (As<FiveColorSprite>(piece) && !goal)
            logic->ExplodeFiveColorElementSpriteWithAnim(cell, piece, carpet, true, false, false);
        else
            logic->ExplodeElementSprite_WithBreakParticle(cell, piece, carpet, 0, true, false, false);
        return;
    }
    if (Tile* tile = TileMgr::GetTile(cell); tile && tile->skySprite.IsSet()) {
        // A sky that is already locked has a hit coming and does not get another. Either way the
        // method returns, so the ground under a sky is left alone.
        if (SkySprite* sky = tile->skySprite.Get(); sky && sky->LockCount() == 0) {
            sky->LockCount(sky->LockCount() + 1);
            sky->Attacked();
        }
        return;
    }
    if (carpet) logic->CreateCarpet(carpetFrom, cell);
    MapDestroyU::DestroyGroundElement(cell);
}

// Starts the plane and files what follows: the cross after kCrossDelay, then OnActiveComplete at
// the end of the take-off and OnFireComplete for the clean-up. Without a plane in either slot the
// combo ends at once.
void PlaneAndJewelCombo::ActiveSpecial(bool IsCreateCarpet, int toIndex) {
    AudioMgr::PlaySound(kTakeOffSound, 1);
    Combo::ActiveSpecial(IsCreateCarpet, toIndex);
    WidenCarpet();
    ElementSprite* a = elementSpriteA.Get();
    ElementSprite* b = elementSpriteB.Get();
    SpecialPlane* plane = As<SpecialPlane>(a) ? As<SpecialPlane>(a) : As<SpecialPlane>(b);
    if (!plane) {
        EndCombo();
        return;
    }
    specialPlane = Ref<SpecialPlane>(*plane);
    plane->SetFlyOrder(true);
    Reserve(plane);
    TileHighlight(MapU::GetTilePosition(plane->tileIndex));

    // The callbacks hold this shared pointer, which keeps the combo alive until the last of them
    // has run or been dropped.
    auto self = std::static_pointer_cast<PlaneAndJewelCombo>(shared_from_this());
    TakeOff(
        *plane, [self] { self->OnActiveComplete(); }, [self] { self->OnFireComplete(); });
    Node* owner = &plane->GetNode();

    if (plane->isSpecialCreateByColor) {
        // A plane a colour ball made takes off from its own cell without a cross.
        const int cell = plane->tileIndex;
        if (isCreateCarpet)
            if (LevelLogic* logic = LevelLogic::Instance()) logic->CreateCarpet(cell, cell);
        // The call is tied to the plane's node and carries the cell number by value, so it does
        // not read the plane again.
        DelayCallU::DelayCall(owner, kColourGroundDelay, [cell] { MapDestroyU::DestroyGroundElement(cell); });
    } else {
        DelayCallU::DelayCall(owner, kCrossDelay, [self] { self->ExplodeTargetElements(); });
        if (EffectPool* effects = EffectPool::Instance())
            if (Node* cross = EffectPool::Spawn(effects->GetSpecialParticlePool(SpecialElementType::SpecialPlane),
                                                plane->GetNode().WorldPosition()))
                if (auto* clips = cross->GetInChildren<ClipPlayer>(true); clips && clips->HasClip(kCrossExplode))
                    clips->Play(kCrossExplode, {.normalizedTime = 0});
    }
    LevelSceneMgr::AddActivateCount_Special("2001", 1);
}

// Books the cross first and hits it in a second loop, so that an explosion on one cell cannot
// change which pieces are recorded on the next.
void PlaneAndJewelCombo::ExplodeTargetElements() {
    SpecialPlane* plane = specialPlane.Get();
    if (!plane) return;
    const int planeCell = plane->tileIndex;
    for (int cell : CrossCells(planeCell)) {
        // Sets the cell's drop time a little ahead of now, before the tests below, so cells that
        // are then skipped get it too.
        TileMgr::SetDropTime(cell, TimeU::GameSeconds() + kCrossDropHold);
        ElementSprite* element = TileMgr::GetElementSprite(cell);
        if (As<LargeSprite>(element) && !LargeSpriteU::IsLargeElementCanAttacked(cell)) continue;
        if (element && !element->PreSubHp(cell, false)) {
            // A refused hit on a piece with hit points left drops the cell from the cross. With
            // none left the piece is already spent, and the cell is treated as empty so that what
            // lies under it is hit.
            if (element->Hp() > 0) continue;
            element = nullptr;
        }
        // The two lists run in step, one entry each for a cell. An empty reference keeps the place
        // of a cell without a piece; leaving it out would shift the later pairs.
        targetESList.emplace_back(element ? Ref<ElementSprite>(*element) : Ref<ElementSprite>());
        targetsPos.push_back(cell);
    }
    for (size_t i = 0; i < targetsPos.size(); ++i)
        HitCrossCell(*plane, targetESList[i].Get(), targetsPos[i], isCreateCarpet, planeCell);
}

// Files two callbacks: onTakenOff at the end of the active clip, or after kTakeOffTime without
// that clip, and onDone after kCleanUpDelay in both cases.
void PlaneAndJewelCombo::TakeOff(SpecialPlane& plane, std::function<void()> onTakenOff, std::function<void()> onDone) {
    Node* owner = &plane.GetNode();
    DelayCallU::DelayCall(owner, kCleanUpDelay, std::move(onDone));
    ClipPlayer* bone = plane.boneAnimation.Get();
    if (bone && bone->HasClip(SpecialSprite::kActive))
        bone->Play(SpecialSprite::kActive,
                   {.normalizedTime = 0, .onComplete = OwnedCallback<>(plane, std::move(onTakenOff))});
    else
        DelayCallU::DelayCall(owner, kTakeOffTime, std::move(onTakenOff));
}

// Hides the plane that took off, picks the target and gives the flight to a guest plane started
// from the same position. The target is booked before the flight begins.
void PlaneAndJewelCombo::OnActiveComplete() {
    SpecialPlane* plane = specialPlane.Get();
    if (!plane) {
        EndCombo();
        return;
    }
    plane->HideBody();
    plane->SetFlyOrder(false);

    bool lockGround = false;
    const int target = PlaneTargetU::GetTargetElement(plane->tileIndex, lockGround, PlaneType::Normal);
    PlaneTargetU::UsePlaneTarget(target);
    SpecialPlane::Claim claim;
    // Reserves the hit and fills in the claim, which the guest carries. lockGround must come from
    // the GetTargetElement call above, as it says whether the ground was locked for this plane.
    ElementSprite* targetPiece = SpecialPlane::ReserveTarget(target, lockGround, claim);
    if (SpecialPlane* guest = SpecialPlane::TakeGuest(plane->GetNode().WorldPosition())) {
        guest->SetClaim(claim);
        guest->SetTarget(target, targetPiece, isCreateCarpet, SpecialElementType::None, 0, kFlightAngle);
    }
    if (!isDataDeleted) {
        isDataDeleted = true;
        LevelLogic* logic = LevelLogic::Instance();
        // A guest plane is not taken off its cell, but it still comes out of the count.
        if (logic && !plane->IsGuest()) logic->SetElementSprite(plane->tileIndex, nullptr);
        if (logic) logic->CountControl_Sub(*plane);
    }
    EndCombo();
}

// Passes on whether OnActiveComplete has already taken the plane off the board data.
void PlaneAndJewelCombo::OnFireComplete() {
    if (SpecialPlane* plane = specialPlane.Get()) plane->EndPairTakeOff(isDataDeleted);
}

}  // namespace vr
