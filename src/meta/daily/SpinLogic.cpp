#include "meta/daily/SpinLogic.h"

#include "engine/base/Log.h"

namespace vr {

void SpinLogic::RefreshLogic(int64_t) { Unbuilt(); }

bool SpinLogic::IsModuleOpen() {
    Unbuilt();
    return false;
}

bool SpinLogic::IsNeedAutoShowAlert() {
    Unbuilt();
    return false;
}

}  // namespace vr
