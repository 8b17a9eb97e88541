// The spin wheel's record.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct SpinData : BaseData<SpinData> {
    static constexpr const char* kKey = "L_SpinData";
    // The daily reset, now.
    void DayRefresh(int64_t now);
    // Spins paid by a video today, and how often the wheel opened by itself.
    int32_t todayAdSpinCount = 0;
    int32_t autoShowAlertCount = 0;
    VR_SAVED_FIELDS(todayAdSpinCount, autoShowAlertCount)
};

}  // namespace vr
