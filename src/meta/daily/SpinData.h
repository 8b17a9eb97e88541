// The spin wheel's record.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct SpinData : BaseData<SpinData> {
    static constexpr const char* kKey = "L_SpinData";
    // The daily reset, now.
    void DayRefresh(int64_t now);
    VR_NO_SAVED_FIELDS()
};

}  // namespace vr
