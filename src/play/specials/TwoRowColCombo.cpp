// Two rockets swapped together: whatever their directions, the target cell's row and column are cleared, each
// outward from that cell.
#include "board/grid/MapU.h"
#include "play/specials/Combo.h"
#include "play/specials/SpecialSprite.h"

namespace vr {

void TwoRowColCombo::ActiveSpecial(bool IsCreateCarpet, int toIndex) {
    BeginPair(IsCreateCarpet, toIndex);
    ElementSprite* a = elementSpriteA.Get();
    ElementSprite* b = elementSpriteB.Get();
    if (!a || !b) {
        EndCombo();
        return;
    }
    Reserve(a);
    Reserve(b);
    const int target = a->tileIndex;
    Retire(a);
    Retire(b);
    const glm::vec3 at = MapU::GetTilePosition(target);
    SpecialRowCol* row = TakeGuestRocket(SpecialElementType::SpecialRow, at, target);
    SpecialRowCol* col = TakeGuestRocket(SpecialElementType::SpecialCol, at, target);
    FireGuestRocket(row, nullptr);
    FireGuestRocket(col, nullptr);
    EndCombo();
}

}  // namespace vr
