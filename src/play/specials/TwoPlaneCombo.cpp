// Two planes swapped together: after the cross, three plain planes leave one frame apart, each choosing its target
// after the one before has reserved its own.
#include "board/grid/TileMgr.h"
#include "core/CoroutineU.h"
#include "core/DelayCallU.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/specials/Combo.h"
#include "play/specials/PlaneTargetU.h"
#include "play/specials/SpecialPlane.h"

namespace vr {

namespace {
constexpr int kFlyOrder = 5400;
constexpr int kPlanes = 3;
constexpr float kLeaveCellsDelay = 0.15f;
constexpr int kFlightAngle = 40;
}  // namespace

// Compares identity, not kind: just the two planes of this pair count as empty, another plane on
// the board does not, and null gives false.
bool TwoPlaneCombo::CountsAsEmpty(ElementSprite* element) const {
    return element && (element == elementSpriteA.Get() || element == elementSpriteB.Get());
}

void TwoPlaneCombo::TakePartner() {
    // The dragged plane flies; the other turns into the volley.
    if (ElementSprite* a = elementSpriteA.Get(); a && a->Kind().IsA(SpecialPlane::StaticKind()))
        specialPlane = Ref<SpecialPlane>(*static_cast<SpecialPlane*>(a));
    // Only hidden here; it is retired in OnFireComplete.
    if (ElementSprite* b = elementSpriteB.Get()) b->IsHidden(true);
}

void TwoPlaneCombo::AfterCross() {
    // Held by the delayed call, so the combo and its two Refs are still there when the planes
    // leave their cells.
    auto self = std::static_pointer_cast<TwoPlaneCombo>(shared_from_this());
    SpecialPlane* plane = specialPlane.Get();
    if (!plane) return;
    DelayCallU::DelayCall(&plane->GetNode(), kLeaveCellsDelay, [self] {
        for (ElementSprite* piece : {self->elementSpriteA.Get(), self->elementSpriteB.Get()})
            if (piece && piece->Kind().IsA(SpecialSprite::StaticKind()))
                if (LevelLogic* logic = LevelLogic::Instance(); logic && logic->ContainsElementSprite(piece))
                    static_cast<SpecialSprite*>(piece)->SetExitMap();
    });
}

void TwoPlaneCombo::OnActiveComplete() {
    SpecialPlane* plane = specialPlane.Get();
    if (!plane) {
        EndCombo();
        return;
    }
    plane->HideBody();
    // Copied now because the volley leaves over several frames and each guest starts from this
    // point.
    flyPos = plane->GetNode().WorldPosition();
    // The flag lets the board entry and the count be removed once only, and later tells
    // EndPairTakeOff whether that was done.
    if (!isDataDeleted) {
        isDataDeleted = true;
        if (LevelLogic* logic = LevelLogic::Instance()) {
            if (logic->ContainsElementSprite(plane)) logic->SetElementSprite(plane->tileIndex, nullptr);
            logic->CountControl_Sub(*plane);
        }
    }
    // The pointer is stored in the coroutine's frame, so the members Fly uses stay valid across
    // its waits.
    CoroutineU::StartCoroutine(Fly(shared_from_this()));
}

Routine TwoPlaneCombo::Fly(std::shared_ptr<Combo> /*self: held while the volley leaves*/) {
    if (SpecialPlane* plane = specialPlane.Get()) plane->AddOrder(-kFlyOrder);
    // Plane 0 leaves at once, plane 1 a frame later and plane 2 a frame after that; one more frame
    // passes before the combo ends.
    for (int i = 0; i < kPlanes; ++i) {
        if (i > 0) co_await NextFrame();
        bool lockGround = false;
        const int target = PlaneTargetU::GetTargetElement(aTile_, lockGround, PlaneType::Normal);
        // Choosing, marking and reserving happen with no wait between them, so the next pass
        // chooses with this target already taken.
        PlaneTargetU::UsePlaneTarget(target);
        SpecialPlane::Claim claim;
        ElementSprite* piece = SpecialPlane::ReserveTarget(target, lockGround, claim);
        if (SpecialPlane* guest = SpecialPlane::TakeGuest(flyPos)) {
            // The claim made by ReserveTarget is handed over before SetTarget sends the guest off.
            guest->SetClaim(claim);
            guest->SetTarget(target, piece, isCreateCarpet, SpecialElementType::None, i, kFlightAngle);
        }
    }
    co_await NextFrame();
    EndCombo();
}

void TwoPlaneCombo::OnFireComplete() {
    if (SpecialPlane* plane = specialPlane.Get()) plane->EndPairTakeOff(isDataDeleted);
    if (ElementSprite* b = elementSpriteB.Get()) Retire(b);
}

}  // namespace vr
