// The spin wheel's record: the day's spins and pop-ups, and the jackpot counters that run across days.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct SpinData : BaseData<SpinData> {
    static constexpr const char* kKey = "L_SpinData";
    // The wheel has no season: these stay 0.
    int32_t openNo = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;
    // How often the wheel opened by itself today.
    int32_t autoShowAlertCount = 0;
    int64_t lastDayRefreshTime = 0;
    // Spins made today, the free one included.
    int32_t todayAdSpinCount = 0;
    int32_t todayOpenAlertCount = 0;
    int32_t totalJackpotCount = 0;
    // Spins since the last jackpot, or since the first spin while none was won.
    int32_t continueNoJackpotCount = 0;

    // The daily reset when a new day (midnight UTC-8) has begun since the last one; nothing for a time below 1.
    void RefreshData(int64_t now);
    // The daily reset, now.
    void DayRefresh(int64_t now);

    VR_SAVED_FIELDS(openNo, startTime, endTime, autoShowAlertCount, lastDayRefreshTime, todayAdSpinCount,
                    todayOpenAlertCount, totalJackpotCount, continueNoJackpotCount)
};

}  // namespace vr
