#include "services/CloudU.h"

#include "app/player/PlayerData.h"
#include "core/StrU.h"
#include "debug/DebugData.h"
#include "debug/DebugMgr.h"
#include "debug/ReleaseTestData.h"
#include "services/CloudMgr.h"

#include <algorithm>
#include <optional>

namespace vr {

namespace {

constexpr int32_t kTestedFromVersion = 11102;

// A developer build's own force of the versions, from its debug block. Unforced, a developer build reads the
// fetched values as a release build does, so that the remote configuration can be tried out on it.
std::optional<int32_t> DeveloperForce() {
    if constexpr (!DebugMgr::IsDevMode()) return std::nullopt;
    switch (DebugData::Instance().ABForceGroup) {
        case 1:
            return 0;
        case 2:
            return 1;
        default:
            return std::nullopt;
    }
}

}  // namespace

int32_t CloudU::getABTestVersion(const std::string& key) {
    int32_t version = std::max(0, StrU::TryParseInt(CloudMgr::GetRemoteConfigValue(key)).value_or(0));
    if (auto forced = DeveloperForce()) version = *forced;
    if (auto forced = ReleaseTestData::ForcedGroup()) version = *forced;
    if (PlayerData::Instance().FirstOpenClientVersionInt() < kTestedFromVersion) return 0;
    return version;
}

}  // namespace vr
