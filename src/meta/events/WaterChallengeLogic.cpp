#include "meta/events/WaterChallengeLogic.h"

#include "engine/base/Log.h"

namespace vr {

bool WaterChallengeLogic::IsModuleOpen() {
    Unbuilt();
    return false;
}

void WaterChallengeLogic::DoSomeThingAfterLoad() { Unbuilt(); }

}  // namespace vr
