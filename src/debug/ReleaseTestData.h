// The release-test mode's record.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>
#include <optional>

namespace vr {

struct ReleaseTestData : BaseData<ReleaseTestData> {
    static constexpr const char* kKey = "Z_ReleaseTestData";
    // The forced A/B group while the release-test mode is on: 1 forces group 0, 2 forces group 1, anything else
    // forces nothing.
    int32_t ABForceGroup = 0;
    VR_SAVED_FIELDS(ABForceGroup)

    // The group the release-test mode forces, when it is on and forces one; only a release build has the mode.
    static std::optional<int32_t> ForcedGroup();
};

}  // namespace vr
