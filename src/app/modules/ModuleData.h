// The module manager's record: the double-activity-item time.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct ModuleData : BaseData<ModuleData> {
    static constexpr const char* kKey = "K_ModuleData";
    // Epoch ms; 0 or past means none.
    int64_t LevelDoubleRewardEndTime = 0;
    VR_SAVED_FIELDS(LevelDoubleRewardEndTime)
};

}  // namespace vr
