// The super colour's record.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct SuperColorData : BaseData<SuperColorData> {
    static constexpr const char* kKey = "R_SuperColorData";
    // 1 or more while the super colour is earned.
    int32_t SuperColorState = 0;
    int32_t SuperColorWinStreakCount = 0;
    int32_t SuperColorRecordWinStreakCount = 0;
    VR_SAVED_FIELDS(SuperColorState, SuperColorWinStreakCount, SuperColorRecordWinStreakCount)
};

}  // namespace vr
