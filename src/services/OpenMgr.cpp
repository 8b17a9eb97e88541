#include "services/OpenMgr.h"

#include "engine/base/Log.h"

namespace vr {

bool OpenMgr::IsDemoOpen() {
    Unbuilt();
    return false;
}

bool OpenMgr::IsWaterChallengeOpen() {
    Unbuilt();
    return false;
}

}  // namespace vr
