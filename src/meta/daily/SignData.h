// The daily sign-in's record: today's sign, and the sign-ins counted in all, in the week of seven and in the month
// of thirty. Missed days neither advance nor reset a count; a full week or month starts again at the first day
// refresh after its last sign-in.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct SignData : BaseData<SignData> {
    static constexpr const char* kKey = "L_SignData";
    // The common layout of a record; the sign-in has no season and leaves them 0.
    int32_t openNo = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;
    // Game time of the last day refresh; 0 for never.
    int64_t lastDayRefreshTime = 0;
    // 1 once today is signed.
    int32_t todaySignCount = 0;
    int32_t totalSignCount = 0;
    int32_t weekSignCount = 0;
    int32_t monthSignCount = 0;
    // Kept for the stored layout; nothing sets or reads it.
    int32_t pickedMonthRewardsDay = 0;
    VR_SAVED_FIELDS(openNo, startTime, endTime, lastDayRefreshTime, todaySignCount, totalSignCount, weekSignCount,
                    monthSignCount, pickedMonthRewardsDay)

    // The day refresh, when now lies in a later day than the last one; saves when it runs.
    void RefreshData(int64_t now);
    // The day refresh now, whatever the day.
    void DayRefresh(int64_t now);
    // Forgets every sign-in, and saves.
    void ResetData(int64_t now);
};

}  // namespace vr
