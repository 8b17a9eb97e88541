// The winning streak's record.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct WinningStreakData : BaseData<WinningStreakData> {
    static constexpr const char* kKey = "R_WinningStreakData";
    // The running streak.
    int32_t WinningStreakCount = -1;
    // The streak parked when a level starts.
    int32_t WinningStreakPreCount = 0;
    VR_SAVED_FIELDS(WinningStreakCount, WinningStreakPreCount)
};

}  // namespace vr
