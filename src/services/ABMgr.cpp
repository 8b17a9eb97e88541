/*
 * Answers which test variant the player gets, from three sources: values stored by
 * ReloadOnMainMenuLayer, groups drawn through DebugData, and forced groups that take precedence
 * over both. The stored values live in one ABState per core, and the abVersion accessors return
 * references into it, so callers can overwrite them. Until the first reload they are all 0.
 */
#include "services/ABMgr.h"

#include "app/DeviceU.h"
#include "app/player/PlayerData.h"
#include "core/CoreState.h"
#include "debug/DebugData.h"
#include "debug/DebugMgr.h"
#include "debug/ReleaseTestData.h"
#include "engine/base/Log.h"
#include "services/CloudMgr.h"
#include "services/CloudU.h"

namespace vr {

namespace {

// The first client version whose players take part in the tests.
constexpr int32_t kTestedFromVersion = 11102;

struct ABState {
    bool read = false;
    bool isFBQuerySuccess = false;
    int32_t abVersion_LevelConfig100 = 0;
    int32_t abVersion_Vibrate = 0;
    int32_t abVersion_SpecialBombEffect = 0;
    int32_t abVersion_DressTaskBtnEffect = 0;
};

ABState& State() { return CoreState::Current().Store<ABState>(); }

// A group forced by the release test returns before the draw, so no random group is asked for.
int32_t DrawnGroup(const char* name) {
    if (auto forced = ReleaseTestData::ForcedGroup()) return *forced;
    return DebugData::GetRandomABGroup(name);
}

}  // namespace

bool& ABMgr::isFBQuerySuccess() { return State().isFBQuerySuccess; }
int32_t& ABMgr::abVersion_LevelConfig100() { return State().abVersion_LevelConfig100; }
int32_t& ABMgr::abVersion_Vibrate() { return State().abVersion_Vibrate; }
int32_t& ABMgr::abVersion_SpecialBombEffect() { return State().abVersion_SpecialBombEffect; }
int32_t& ABMgr::abVersion_DressTaskBtnEffect() { return State().abVersion_DressTaskBtnEffect; }

void ABMgr::ReloadOnMainMenuLayer(bool forceReload) {
    ABState& state = State();
    // Skipping needs both flags: a read made before the remote configuration had loaded is
    // repeated at the next call.
    if (!forceReload && state.read && state.isFBQuerySuccess) {
        Log::Info("ABMgr query already success,skip");
        return;
    }
    Log::Info("ABMgr query");
    state.read = true;
    if (CloudMgr::isRemoteConfigLoadSuccess()) {
        state.isFBQuerySuccess = true;
        Log::Info("ABMgr query success");
    }
    state.abVersion_LevelConfig100 = CloudU::getABTestVersion("ABVersion_LevelConfig100");
    state.abVersion_Vibrate = 1;
    state.abVersion_SpecialBombEffect = 0;
    state.abVersion_DressTaskBtnEffect = 1;
}

// A developer build plays and edits the first layouts, whatever its force says. It still draws the player's number
// as a release build does, so that both builds take the same random draws and keep the same save.
int32_t ABMgr::GetLevelTest_01Group() {
    const int32_t group = DrawnGroup("LevelTest01Group");
    return DebugMgr::IsDevMode() ? 0 : group;
}

int32_t ABMgr::GetLevelTest_01Group_ForEvent() {
    // The bound is inclusive: a first version of 11101 gives -1, while 11102 gives the group. The
    // early return also means that no group is drawn for the older players.
    if (PlayerData::Instance().FirstOpenClientVersionInt() < kTestedFromVersion) return -1;
    return GetLevelTest_01Group();
}

int32_t ABMgr::GetRemoveAds_01Group() {
    // The debug force is asked first, so it wins over the release test's force inside DrawnGroup.
    if (auto forced = DebugData::ForcedGroup()) return *forced;
    return DrawnGroup("RemoveAds");
}

int32_t ABMgr::GetABVersion_Vibrate() {
    // Checked before the forces, so no forced group can turn vibration on for iOS. The device tier
    // comes after them, so a forced group does apply on weaker devices.
    if (DeviceU::IsIos()) return 0;
    if (auto forced = DebugData::ForcedGroup()) return *forced;
    if (auto forced = ReleaseTestData::ForcedGroup()) return *forced;
    return DeviceU::IsDevicePerform_BE(PerformLevel::High) ? abVersion_Vibrate() : 0;
}

int32_t ABMgr::GetABVersion_DressTaskBtnEffect() {
    if (auto forced = DebugData::ForcedGroup()) return *forced;
    if (auto forced = ReleaseTestData::ForcedGroup()) return *forced;
    return abVersion_DressTaskBtnEffect();
}

}  // namespace vr
