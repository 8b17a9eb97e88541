// The sample seasonal feature's record: the common head of every seasonal feature's record.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct DemoData : BaseData<DemoData> {
    static constexpr const char* kKey = "L_DemoData";
    // The season number last started.
    int32_t openNo = 0;
    int64_t startTime = 0;
    // The season window.
    int64_t endTime = 0;
    // How often the window opened by itself.
    int32_t autoShowAlertCount = 0;
    int32_t status = 0;
    int32_t guideStatus = 0;
    // The last daily reset.
    int64_t lastDayRefreshTime = 0;
    int32_t todayAdPlayCount = 0;
    // Uses today and in the season.
    int32_t totalAdPlayCount = 0;

    // Starts a new season when the online configuration names a later one and now lies in its window, takes the
    // window, and runs the daily reset once a day boundary has passed. Nothing for a time below 1.
    void RefreshData(int64_t now);
    // A new season: the counts go to zero.
    void ResetData(int64_t now);
    // A new day: today's count goes to zero.
    void DayRefresh(int64_t now);

    VR_SAVED_FIELDS(openNo, startTime, endTime, autoShowAlertCount, status, guideStatus, lastDayRefreshTime,
                    todayAdPlayCount, totalAdPlayCount)
};

}  // namespace vr
