// A plane swapped with a bomb: after the plane's cross, one plane carries the bomb to the 5 x 5 square that most
// needs a blast, and the bomb goes off there.
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "elements/obstacles/large/LargeSprite.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/specials/Combo.h"
#include "play/specials/PlaneTargetU.h"
#include "play/specials/SpecialPlane.h"

namespace vr {

namespace {
constexpr int kFlightAngle = 40;
}  // namespace

// Leaves out a cell of a large piece while a sky locks another part of it. A cell that lies under
// a sky itself stays in the cross.
bool PlaneAndBombCombo::SkipCrossCell(ElementSprite* element, int cell) const {
    if (TileMgr::IsSkyed(cell) || !element || !element->Kind().IsA(LargeSprite::StaticKind())) return false;
    return static_cast<LargeSprite*>(element)->isOtherAreaLockBySky(cell);
}

// Retires whichever of the two pieces is not the plane. It relies on specialPlane being set first;
// otherwise both pieces would be retired.
void PlaneAndBombCombo::TakePartner() {
    SpecialPlane* plane = specialPlane.Get();
    for (ElementSprite* piece : {elementSpriteA.Get(), elementSpriteB.Get()})
        if (piece && piece != plane) Retire(piece);
}

// Sends the bomb on its way once the take-off is over. The area is chosen from aTile_, the cell
// recorded at the start of the combo.
void PlaneAndBombCombo::OnActiveComplete() {
    SpecialPlane* plane = specialPlane.Get();
    if (!plane) {
        EndCombo();
        return;
    }
    plane->HideBody();
    plane->SetFlyOrder(false);
    bool lockGround = false;
    const int target = PlaneTargetU::GetTargetElement(aTile_, lockGround, PlaneType::Bomb);
    PlaneTargetU::UsePlaneTarget(target);
    if (SpecialPlane* guest = SpecialPlane::TakeGuest(plane->GetNode().WorldPosition())) {
        // An empty claim and a null piece: the flight reserves nothing at the target.
        guest->SetClaim({});
        guest->SetTarget(target, nullptr, isCreateCarpet, SpecialElementType::SpecialBomb, 0, kFlightAngle);
    }
    // The flag lets the plane be taken off the board and out of the count once, and it tells
    // OnFireComplete that this has been done.
    if (!isDataDeleted) {
        isDataDeleted = true;
        if (LevelLogic* logic = LevelLogic::Instance()) {
            logic->SetElementSprite(plane->tileIndex, nullptr);
            logic->CountControl_Sub(*plane);
        }
    }
    EndCombo();
}

void PlaneAndBombCombo::OnFireComplete() {
    if (SpecialPlane* plane = specialPlane.Get()) plane->EndPairTakeOff(isDataDeleted);
}

}  // namespace vr
