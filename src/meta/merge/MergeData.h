// The merge mini-game's record.
#pragma once
#include "app/save/BaseData.h"
#include "core/ModuleTypes.h"

#include <string>

#include <cstdint>

namespace vr {

struct MergeData : BaseData<MergeData> {
    static constexpr const char* kKey = "R_MergeData";
    // Merge items held.
    int32_t MergeItemNum = 0;
    std::string MergeShowScore{};
    // The season's look, which picks the themed windows and icons; a new season starts plain.
    ActivityTheme Theme = ActivityTheme::None;
    // 1 while a season runs, and its end.
    int32_t status = 0;
    int64_t endTime = 0;
    int32_t autoShowAlertCount = 0;
    int32_t endlessSaleAutoShowCount = 0;
    // The daily reset, now.
    void DayRefresh(int64_t now);
    VR_SAVED_FIELDS(MergeItemNum, MergeShowScore, Theme, status, endTime, autoShowAlertCount, endlessSaleAutoShowCount)
};

}  // namespace vr
