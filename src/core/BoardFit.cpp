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

float BoardFit::ShareFor(float boardHeight, float roomHeight) {
    if (boardHeight <= 0 || roomHeight <= 0) return 1;
    return std::min(1.0f, roomHeight / boardHeight);
}

}  // namespace vr
