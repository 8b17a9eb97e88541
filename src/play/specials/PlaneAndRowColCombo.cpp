// A plane swapped with a rocket: after the plane's cross, one plane carries the rocket to the row (or column, by the
// rocket's direction) that most needs clearing, and the rocket fires there.
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/specials/Combo.h"
#include "play/specials/PlaneTargetU.h"
#include "play/specials/SpecialPlane.h"

namespace vr {

namespace {
constexpr int kFlightAngle = 40;
}  // namespace

// Looks for the rocket in the first slot, then in the second, and does nothing if neither holds
// one. The reference is kept after the rocket retires because OnActiveComplete still reads its
// direction.
void PlaneAndRowColCombo::TakePartner() {
    ElementSprite* a = elementSpriteA.Get();
    ElementSprite* b = elementSpriteB.Get();
    ElementSprite* rocket = a && a->Kind().IsA(SpecialRowCol::StaticKind()) ? a : b;
    if (!rocket || !rocket->Kind().IsA(SpecialRowCol::StaticKind())) return;
    specialRowCol = Ref<SpecialRowCol>(*static_cast<SpecialRowCol*>(rocket));
    Retire(rocket);
}

void PlaneAndRowColCombo::OnActiveComplete() {
    SpecialPlane* plane = specialPlane.Get();
    if (!plane) {
        EndCombo();
        return;
    }
    plane->HideBody();
    plane->SetFlyOrder(false);
    SpecialRowCol* rocket = specialRowCol.Get();
    // If the rocket can no longer be reached, the flight falls back to a row.
    const bool across = !rocket || rocket->direction == SpecialRowColDirection::Horizontal;
    bool lockGround = false;
    const int target = PlaneTargetU::GetTargetElement(aTile_, lockGround, across ? PlaneType::Row : PlaneType::Col);
    PlaneTargetU::UsePlaneTarget(target);
    if (SpecialPlane* guest = SpecialPlane::TakeGuest(plane->GetNode().WorldPosition())) {
        // The flight goes to a line and not to a piece, so it carries no claim and no target
        // piece.
        guest->SetClaim({});
        guest->SetTarget(target, nullptr, isCreateCarpet,
                         across ? SpecialElementType::SpecialRow : SpecialElementType::SpecialCol, 0, kFlightAngle);
    }
    LevelLogic* logic = LevelLogic::Instance();
    // Asks the board whether it still holds the plane, where the bomb pair uses a flag; this keeps
    // the plane from being taken out of the count twice.
    if (logic && logic->ContainsElementSprite(plane)) {
        logic->SetElementSprite(plane->tileIndex, nullptr);
        logic->CountControl_Sub(*plane);
    }
    EndCombo();
}

// Puts the plane back in its resting state before it is retired.
void PlaneAndRowColCombo::OnFireComplete() {
    SpecialPlane* plane = specialPlane.Get();
    if (!plane) return;
    plane->ResetAfterTakeOff();
    Retire(plane);
}

}  // namespace vr
