#include "services/OpenMgr.h"

#include "engine/base/Log.h"
#include "services/OnlineConfigMgr.h"

namespace vr {

bool OpenMgr::IsDemoOpen() {
    Unbuilt();
    return false;
}

bool OpenMgr::IsWaterChallengeOpen() {
    Unbuilt();
    return false;
}

bool OpenMgr::IsWinningStreakOpen() { return OnlineConfigMgr::Instance().WinningStreakForceClose == 0; }

bool OpenMgr::IsSuperColorOpen() { return OnlineConfigMgr::Instance().SuperColorForceClose == 0; }

}  // namespace vr
