// The daily sign-in's record.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct SignData : BaseData<SignData> {
    static constexpr const char* kKey = "L_SignData";
    // The daily reset, now.
    void DayRefresh(int64_t now);
    // Days signed today (0 or 1).
    int32_t todaySignCount = 0;
    VR_SAVED_FIELDS(todaySignCount)
};

}  // namespace vr
