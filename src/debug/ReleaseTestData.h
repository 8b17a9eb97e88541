// The release-test mode's record.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct ReleaseTestData : BaseData<ReleaseTestData> {
    static constexpr const char* kKey = "Z_ReleaseTestData";
    VR_NO_SAVED_FIELDS()
};

}  // namespace vr
