#include "elements/ComboHolds.h"

#include "core/CoreState.h"
#include "debug/DebugMgr.h"
#include "elements/ElementLife.h"
#include "elements/ElementSprite.h"

#include <algorithm>
#include <vector>

namespace vr {

namespace {

struct HeldPiece {
    ElementLife<> element;
    std::weak_ptr<const void> holder;
};

struct HoldStore {
    std::vector<HeldPiece> pieces;
};

// The holds still standing: one whose holder has gone, or whose piece went back to its pool, goes at the next look.
std::vector<HeldPiece>& Standing() {
    std::vector<HeldPiece>& pieces = CoreState::Current().Store<HoldStore>().pieces;
    std::erase_if(pieces, [](const HeldPiece& held) { return held.holder.expired() || !held.element; });
    return pieces;
}

}  // namespace

void ComboHolds::Hold(ElementSprite& element, const std::shared_ptr<const void>& holder) {
    if constexpr (!DebugMgr::IsDevMode()) return;
    Standing().push_back({ElementLife<>(element), holder});
}

bool ComboHolds::IsHeld(const ElementSprite& element) {
    if constexpr (!DebugMgr::IsDevMode()) return false;
    return std::ranges::any_of(Standing(), [&](const HeldPiece& held) { return held.element.Get() == &element; });
}

}  // namespace vr
