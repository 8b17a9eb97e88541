// Combos whose effects are still to come: each fires with no effect, its specials leaving the board, so that a level
// that sets one off still settles.
#include "engine/base/Log.h"
#include "play/specials/Combo.h"

namespace vr {

void TwoColorCombo::ActiveSpecial(bool IsCreateCarpet, int toIndex) {
    Unbuilt();
    Fizzle(IsCreateCarpet, toIndex);
}
void TwoSuperColorCombo::ActiveSpecial(bool IsCreateCarpet, int toIndex) {
    Unbuilt();
    Fizzle(IsCreateCarpet, toIndex);
}

}  // namespace vr
