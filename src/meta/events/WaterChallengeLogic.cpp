#include "meta/events/WaterChallengeLogic.h"

#include "engine/base/Log.h"

namespace vr {

bool WaterChallengeLogic::IsModuleOpen() {
    Unbuilt();
    return false;
}

void WaterChallengeLogic::RefreshLogic(int64_t) { Unbuilt(); }

void WaterChallengeLogic::DoSomeThingAfterLoad() { Unbuilt(); }

bool WaterChallengeLogic::IsReady() {
    Unbuilt();
    return false;
}

bool WaterChallengeLogic::IsNeedAutoShowAlert() {
    Unbuilt();
    return false;
}

}  // namespace vr
