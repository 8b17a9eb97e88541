// What the reward fly-out window is asked to fly: groups of rewards in order, each with a call made when its last
// reward has been launched.
#pragma once
#include "app/items/RewardConfig.h"
#include "engine/scene/Callback.h"

#include <string>
#include <vector>

namespace vr {

struct RewardFlyConfig {
    RewardConfigSet rewardConfigSet;
    std::string targetName;
    OwnedCallback<> flyDoneCallback;
};

class RewardFlyConfigSet {
public:
    std::vector<RewardFlyConfig> flyConfigList;

    // A new group holding the set's rewards, the same item summed; an empty set is ignored.
    void Add(const RewardConfigSet& rewardConfigSet, OwnedCallback<> flyDoneCallback = {});
    // Into the last group (a first one when there is none); a given callback replaces the group's.
    void Merge(const RewardConfigSet& rewardConfigSet, OwnedCallback<> flyDoneCallback = {});
};

}  // namespace vr
