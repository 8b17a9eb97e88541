#include "engine/base/Log.h"
#include "play/flow/windows/GameStartAlert.h"

namespace vr {

// Until the start boosters are built they keep the look their template gives them.
void GameStartAlert::CheckIsNeedPlayItemUnlockAnimation(bool) { Unbuilt(); }

}  // namespace vr
