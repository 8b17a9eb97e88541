// The weekly collection's record.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct StageRewardData : BaseData<StageRewardData> {
    static constexpr const char* kKey = "R_CollectionData";
    int32_t curStageId = 1;
    VR_SAVED_FIELDS(curStageId)
};

}  // namespace vr
