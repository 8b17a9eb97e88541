// The rating prompt's record.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct RateData : BaseData<RateData> {
    static constexpr const char* kKey = "L_RateData";
    VR_NO_SAVED_FIELDS()
};

}  // namespace vr
