#include "play/WinningStreakLogic.h"

#include "engine/base/Log.h"

namespace vr {

void WinningStreakLogic::RefreshLogic(int64_t) { Unbuilt(); }

bool WinningStreakLogic::IsModuleOpen() {
    Unbuilt();
    return false;
}

}  // namespace vr
