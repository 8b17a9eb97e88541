#include "play/SuperColorLogic.h"

#include "engine/base/Log.h"

namespace vr {

void SuperColorLogic::RefreshLogic(int64_t) { Unbuilt(); }

bool SuperColorLogic::IsModuleOpen() {
    Unbuilt();
    return false;
}

}  // namespace vr
