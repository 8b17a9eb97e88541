#include "meta/daily/StageRewardLogic.h"

#include "engine/base/Log.h"

namespace vr {

void StageRewardLogic::RefreshLogic(int64_t) { Unbuilt(); }

void StageRewardLogic::CheckStatus() { Unbuilt(); }

bool StageRewardLogic::IsModuleOpen() {
    Unbuilt();
    return false;
}

bool StageRewardLogic::CheckLevelAvailable() {
    Unbuilt();
    return false;
}

bool StageRewardLogic::IsCollecting_Red() {
    Unbuilt();
    return false;
}

bool StageRewardLogic::IsCollecting_Plane() {
    Unbuilt();
    return false;
}

void StageRewardLogic::CollectActivityItems() { Unbuilt(); }

}  // namespace vr
