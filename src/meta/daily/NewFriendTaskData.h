// The new-player tasks' record.
#pragma once
#include <vector>
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct NewFriendTaskData : BaseData<NewFriendTaskData> {
    static constexpr const char* kKey = "R_NewFriendTaskData";
    // Ids in the order they were collected. The big reward's id, 12, joins the same list right
    // after the task that completes the set.
    std::vector<int32_t> hadGetRewardTaskIdList{};
    bool hasAutoShowAlert = false;
    bool hasAutoShowAlert_Level5 = false;
    VR_SAVED_FIELDS(hadGetRewardTaskIdList, hasAutoShowAlert, hasAutoShowAlert_Level5)
};

}  // namespace vr
