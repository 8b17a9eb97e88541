// Numbers of the level flow that no design table carries: the boosters the level-start window's ad can grant.
#pragma once
#include "app/items/RewardConfig.h"

namespace vr {

class CommonConfig {
public:
    static CommonConfig& Instance();

    // One rocket, bomb or colour ball, drawn by weight.
    RewardConfigSet adEffectStartLevelRewardSet;

    void ReloadConfig();
};

}  // namespace vr
