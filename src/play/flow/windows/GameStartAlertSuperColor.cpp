#include "play/SuperColorLogic.h"
#include "play/flow/windows/GameStartAlert.h"

namespace vr {

// A retry of a lost level gives the super colour bar back the wins the level start had set aside, or ends the
// two-colour balls that the loss has cost.
void GameStartAlert::StartGameLogic_Acitivity() { SuperColorLogic::Instance().RepairBeforeRetry(); }

}  // namespace vr
