#include "services/ABMgr.h"

#include "app/DeviceU.h"
#include "core/CoreState.h"
#include "engine/base/Log.h"

namespace vr {

int32_t ABMgr::GetLevelTest_01Group_ForEvent() {
    Unbuilt();
    return -1;
}

int32_t ABMgr::GetLevelTest_01Group() {
    Unbuilt();
    return 0;
}

namespace {

struct ABState {
    int32_t abVersion_Vibrate = 0;
    int32_t abVersion_SpecialBombEffect = 0;
};

}  // namespace

int32_t& ABMgr::abVersion_Vibrate() { return CoreState::Current().Store<ABState>().abVersion_Vibrate; }
int32_t& ABMgr::abVersion_SpecialBombEffect() {
    return CoreState::Current().Store<ABState>().abVersion_SpecialBombEffect;
}

int32_t ABMgr::GetABVersion_Vibrate() {
    if (DeviceU::IsIos()) return 0;
    return DeviceU::IsDevicePerform_BE(PerformLevel::High) ? abVersion_Vibrate() : 0;
}

}  // namespace vr
