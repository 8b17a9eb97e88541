#include "rewards/RewardFlyConfigSet.h"

namespace vr {

void RewardFlyConfigSet::Add(const RewardConfigSet& rewardConfigSet, OwnedCallback<> flyDoneCallback) {
    if (rewardConfigSet.rewardConfigList.empty()) return;
    RewardFlyConfig group;
    group.rewardConfigSet.MeregeRewardConfigSet(rewardConfigSet, false);
    group.flyDoneCallback = std::move(flyDoneCallback);
    flyConfigList.push_back(std::move(group));
}

void RewardFlyConfigSet::Merge(const RewardConfigSet& rewardConfigSet, OwnedCallback<> flyDoneCallback) {
    if (rewardConfigSet.rewardConfigList.empty()) return;
    // With no group yet there is nothing to merge into; the rewards start the first one rather than being lost.
    if (flyConfigList.empty()) {
        Add(rewardConfigSet, std::move(flyDoneCallback));
        return;
    }
    RewardFlyConfig& last = flyConfigList.back();
    last.rewardConfigSet.MeregeRewardConfigSet(rewardConfigSet, false);
    if (flyDoneCallback) last.flyDoneCallback = std::move(flyDoneCallback);
}

}  // namespace vr
