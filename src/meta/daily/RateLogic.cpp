#include "meta/daily/RateLogic.h"

#include "engine/base/Log.h"

namespace vr {

bool RateLogic::IsNeedAutoShowAlert() {
    Unbuilt();
    return false;
}

}  // namespace vr
