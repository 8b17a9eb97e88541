// The super colour's record: its season, its state (0 off, 1 filling, 2 active) and the bar of won levels that
// fills it, which a running level sets aside and only a win puts back one higher.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct SuperColorData : BaseData<SuperColorData> {
    static constexpr const char* kKey = "R_SuperColorData";
    int32_t openNo = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;
    int32_t autoShowAlertCount = 0;
    // 1 once the bar has started in this season, 0 before and after.
    int32_t status = 0;
    int32_t SuperColorState = 0;
    // Won levels: 0 to 10 while filling, 10 or more while active, -1 switched off; 0 while a level runs.
    int32_t SuperColorWinStreakCount = 0;
    // The bar set aside while a level runs; -1 when none.
    int32_t SuperColorRecordWinStreakCount = 0;
    VR_SAVED_FIELDS(openNo, startTime, endTime, autoShowAlertCount, status, SuperColorState, SuperColorWinStreakCount,
                    SuperColorRecordWinStreakCount)

    // Adopts a new season inside its window and takes the configured window; the bar and the state are left.
    // Nothing for a time below 1 or a season number below 0.
    void RefreshData(int64_t now);
    void ResetData(int64_t now);
};

}  // namespace vr
