// The winning streak's record: its season, and the streak carried from one won level into the next level's start.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct WinningStreakData : BaseData<WinningStreakData> {
    static constexpr const char* kKey = "R_WinningStreakData";
    // The season last adopted and its window, epoch ms.
    int32_t openNo = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;
    int32_t autoShowAlertCount = 0;
    // The streak the next level starts with: -1 while the feature is off, 0 none, 1 to 3 its stage. A level that
    // starts sets it to 0 and only a win writes it back one higher.
    int32_t WinningStreakCount = -1;
    // The streak the running (or last) level started with.
    int32_t WinningStreakPreCount = 0;
    VR_SAVED_FIELDS(openNo, startTime, endTime, autoShowAlertCount, WinningStreakCount, WinningStreakPreCount)

    // Adopts a new season strictly inside its window (the record starts afresh) and takes the configured window.
    // Nothing for a time below 1 or a season number below 0.
    void RefreshData(int64_t now);
    // The record of a new season, saved.
    void ResetData(int64_t now);
};

}  // namespace vr
