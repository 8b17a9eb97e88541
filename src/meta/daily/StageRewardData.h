// The weekly collection's record.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct StageRewardData : BaseData<StageRewardData> {
    static constexpr const char* kKey = "R_CollectionData";
    int32_t curStageId = 1;
    // The end of the collection's round, epoch ms.
    int64_t roundEndTime = 0;
    int32_t autoShowAlertCount = 0;
    VR_SAVED_FIELDS(curStageId, roundEndTime, autoShowAlertCount)
};

}  // namespace vr
