// Ad statistics.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct ADData : BaseData<ADData> {
    static constexpr const char* kKey = "J_AdData";
    VR_NO_SAVED_FIELDS()
};

}  // namespace vr
