#include "debug/ReleaseTestData.h"

#include "app/save/PrefsDB.h"
#include "debug/DebugMgr.h"

namespace vr {

VR_DATA_BLOCK(ReleaseTestData, 6, DeviceOwnSave)

std::optional<int32_t> ReleaseTestData::ForcedGroup() {
    // A developer build has forces of its own (`DebugData::ForcedGroup`) and plays the first level layouts.
    if constexpr (!DebugMgr::IsReleaseMode()) return std::nullopt;
    // With no save there is no release-test switch to be on.
    if (!SaveState::HasCurrent() || !PrefsDB::IsReleaseTestOpen()) return std::nullopt;
    switch (Instance().ABForceGroup) {
        case 1:
            return 0;
        case 2:
            return 1;
        default:
            return std::nullopt;
    }
}

}  // namespace vr
