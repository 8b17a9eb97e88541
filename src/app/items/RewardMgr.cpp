/*
 * Keeps reward text per feature until it is picked up, then parses it, merges it by item and
 * grants it through RewardU. AddCacheRewards saves at once; PickCacheRewards removes the entry and
 * grants it inside one SaveBatch.
 */
#include "app/items/RewardMgr.h"

#include "app/items/RewardConfig.h"
#include "app/items/RewardU.h"
#include "core/TimeU.h"

namespace vr {

VR_DATA_BLOCK(RewardMgr, 9, Device)

void RewardMgr::AddCacheRewards(ModuleType activityType, std::string_view rewardStr) {
    // Pending rewards are joined, never replaced: a second stage finished before the main screen adds to the first.
    auto [entry, made] = cacheRewardDic.try_emplace(static_cast<int32_t>(activityType));
    if (made || entry->second.rewardStr.empty()) {
        entry->second.rewardStr = std::string(rewardStr);
        entry->second.getTime = TimeU::Now();
    } else if (!rewardStr.empty()) {
        // The separator keeps both texts parseable: 2_100 joined with 23_1 is stored as
        // 2_100|23_1.
        entry->second.rewardStr += "|";
        entry->second.rewardStr += rewardStr;
    }
    SaveData();
}

bool RewardMgr::PickCacheRewards(ModuleType activityType) {
    auto found = cacheRewardDic.find(static_cast<int32_t>(activityType));
    if (found == cacheRewardDic.end()) return false;
    auto rewards = RewardConfigSet::Create(found->second.rewardStr);
    rewards.MergeDuplicate(false);
    std::string source = activityType == ModuleType::StageReward  ? "StageReward"
                         : activityType == ModuleType::BattlePass ? "BattlePass"
                                                                  : "";
    SaveBatch batch;
    // The text must be parsed before this, since erasing destroys the entry that found points to.
    // The batch is already open, so the removal and the grant share one save.
    cacheRewardDic.erase(found);
    RewardU::PickReward(rewards, source);
    SaveData();
    return batch.Commit();
}

}  // namespace vr
