// The spin wheel's record.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct SpinData : BaseData<SpinData> {
    static constexpr const char* kKey = "L_SpinData";
    VR_NO_SAVED_FIELDS()
};

}  // namespace vr
