#include "engine/base/Log.h"
#include "play/flow/windows/GameStartAlert.h"

namespace vr {

// With no super colour there is nothing of the lost level to repair.
void GameStartAlert::StartGameLogic_Acitivity() { Unbuilt(); }

}  // namespace vr
