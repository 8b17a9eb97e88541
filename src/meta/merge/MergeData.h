// The merge mini-game's record.
#pragma once
#include <string>
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct MergeData : BaseData<MergeData> {
    static constexpr const char* kKey = "R_MergeData";
    // Merge items held.
    int32_t MergeItemNum = 0;
    std::string MergeShowScore{};
    // The season's look: 1 the plain box, 2 and 3 the autumn one; 0 before any season.
    int32_t Theme = 0;
    // The daily reset, now.
    void DayRefresh(int64_t now);
    VR_SAVED_FIELDS(MergeItemNum, MergeShowScore, Theme)
};

}  // namespace vr
