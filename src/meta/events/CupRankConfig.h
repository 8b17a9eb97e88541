// The cup rank's built-in numbers: what joining a round gives, the reward of each final rank, and, by the level at
// which the player joined, the weighted pickers of the opponents' behaviour profiles (higher profiles win faster; a
// player who joins later meets slower opponents on average).
#pragma once
#include "app/items/RewardConfig.h"
#include "core/RandomU.h"

#include <cstdint>

namespace vr {

struct CupRankConfig {
    static CupRankConfig& Instance();
    CupRankConfig() { ReloadConfig(); }
    // Builds the join reward, the rank rewards and the pickers again from the game's own numbers.
    void ReloadConfig();
    // By 0-based rank; any index past the tenth (or -1, no rank) gives the reward of ranks 11 to 50.
    const RewardConfigSet& GetRankReward(int32_t rankIndex) const;
    // The profile picker of a join level.
    RandomMaker<int32_t>& GetRobotLevelRM(int32_t level);

    // Thirty minutes of unlimited lives.
    RewardConfig reward_join;
    RewardConfigSet reward_rank1;
    RewardConfigSet reward_rank2;
    RewardConfigSet reward_rank3;
    RewardConfigSet reward_rank4_10;
    RewardConfigSet reward_rank11_50;
    RandomMaker<int32_t> rm_40;
    RandomMaker<int32_t> rm_41_100;
    RandomMaker<int32_t> rm_101_150;
    RandomMaker<int32_t> rm_151_200;
    RandomMaker<int32_t> rm_201;

private:
    void InitRewardConfig();
    void InitRobotLevelConfig();
};

}  // namespace vr
