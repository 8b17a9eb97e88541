#include "meta/daily/RemoveAdLogic.h"

#include "engine/base/Log.h"

namespace vr {

bool RemoveAdLogic::IsModuleOpen() {
    Unbuilt();
    return false;
}

bool RemoveAdLogic::IsNeedAutoShowAlert() {
    Unbuilt();
    return false;
}

}  // namespace vr
