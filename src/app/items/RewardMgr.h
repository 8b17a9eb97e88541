// Rewards earned away from the main screen (a weekly-collection stage finished during a level), kept per feature on
// the device until the main screen grants them.
#pragma once
#include "app/save/BaseData.h"
#include "core/ModuleTypes.h"

#include <cstdint>
#include <map>
#include <string>

namespace vr {

struct ActivityRewards {
    std::string rewardStr;
    int64_t getTime = 0;  // epoch ms when first stored
    VR_SAVED_FIELDS(rewardStr, getTime)
};

struct RewardMgr : BaseData<RewardMgr> {
    static constexpr const char* kKey = "Z_RewardMgr";
    std::map<int32_t, ActivityRewards> cacheRewardDic;  // by ModuleType number

    // Adds the rewards to what is pending for the feature, and stores them at once.
    void AddCacheRewards(ModuleType activityType, std::string_view rewardStr);
    // Grants what is pending for the feature and forgets it, in one save; false when nothing was pending, or when the
    // save could not be written (then it stays pending, on disk and in memory).
    bool PickCacheRewards(ModuleType activityType);

    VR_SAVED_FIELDS(cacheRewardDic)
};

}  // namespace vr
