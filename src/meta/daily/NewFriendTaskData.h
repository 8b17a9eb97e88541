// The new-player tasks' record.
#pragma once
#include <vector>
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct NewFriendTaskData : BaseData<NewFriendTaskData> {
    static constexpr const char* kKey = "R_NewFriendTaskData";
    std::vector<int32_t> hadGetRewardTaskIdList{};
    VR_SAVED_FIELDS(hadGetRewardTaskIdList)
};

}  // namespace vr
