#include "meta/daily/NewbieSaleLogic.h"

#include "engine/base/Log.h"

namespace vr {

void NewbieSaleLogic::RefreshLogic(int64_t) { Unbuilt(); }

bool NewbieSaleLogic::IsModuleOpen() {
    Unbuilt();
    return false;
}

bool NewbieSaleLogic::IsNeedAutoShowAlert() {
    Unbuilt();
    return false;
}

}  // namespace vr
