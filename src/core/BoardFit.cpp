#include "core/BoardFit.h"

#include "core/CoreState.h"
#include "core/ScreenU.h"

#include <algorithm>

namespace vr {
namespace {

struct BoardFitState {
    float share = 1;
};

BoardFitState& State() { return CoreState::Current().Store<BoardFitState>(); }

}  // namespace

float BoardFit::Share() { return State().share; }

void BoardFit::SetShare(float share) {
    State().share = share > 0 ? std::min(share, 1.0f) : 1.0f;
    ScreenU::GetPadMapScale(true);
}

float BoardFit::ShareFor(std::span<const Reach> reaches, float scale, float limit, float slack) {
    if (limit <= 0 || scale <= 0) return 1;
    float farthest = 0;
    for (const Reach& reach : reaches) farthest = std::max(farthest, reach.board * scale + reach.world);
    if (farthest <= limit + slack) return 1;
    // Each end that reaches out with the scale bounds it; the nearest bound is the scale that fits them all.
    float fits = scale;
    for (const Reach& reach : reaches)
        if (reach.board > 0) fits = std::min(fits, (limit - reach.world) / reach.board);
    return std::min(fits / scale, 1.0f);
}

}  // namespace vr
