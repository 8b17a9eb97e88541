/*
 * Keeps the quit tip's list and its filled flag together in the current CoreState, so the flag
 * that stops a second fill belongs to the same state as the list it guards.
 */
#include "app/modules/CheckOrderMgr.h"

#include "core/CoreState.h"

namespace vr {

namespace {
struct CheckOrderState {
    std::vector<CheckOrderType> list;
    bool hadInit = false;
};
CheckOrderState& State() { return CoreState::Current().Store<CheckOrderState>(); }
}  // namespace

std::vector<CheckOrderType>& CheckOrderMgr::quitTipCheckOrderList() { return State().list; }

bool& CheckOrderMgr::hadInit() { return State().hadInit; }

void CheckOrderMgr::Init() {
    CheckOrderState& state = State();
    if (state.hadInit) return;
    state.hadInit = true;
    // The list's own sequence counts, not the enum's numbers: SuperColor (7) stands before
    // WaterChallenge (4).
    state.list = {CheckOrderType::SuperColor,   CheckOrderType::WaterChallenge, CheckOrderType::WinningStreak,
                  CheckOrderType::CollectPlane, CheckOrderType::CollectRed,     CheckOrderType::Merge,
                  CheckOrderType::BattlePass,   CheckOrderType::CupRank};
}

}  // namespace vr
