#include "meta/daily/SignLogic.h"

#include "engine/base/Log.h"

namespace vr {

void SignLogic::RefreshLogic(int64_t) { Unbuilt(); }

bool SignLogic::IsModuleOpen() {
    Unbuilt();
    return false;
}

bool SignLogic::IsNeedAutoShowAlert() {
    Unbuilt();
    return false;
}

}  // namespace vr
