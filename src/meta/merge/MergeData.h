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
    // The daily reset, now.
    void DayRefresh(int64_t now);
    VR_SAVED_FIELDS(MergeItemNum, MergeShowScore)
};

}  // namespace vr
