// The battle pass's levels as its design table gives them: the rows of the track in order (index i is pass level i,
// row 0 the ticket row), and the bonus bank after the last level, which fills in steps of points, each step worth
// a few coins, up to a full bank.
#pragma once
#include "app/tables/MetaTables.h"

#include <cstdint>
#include <vector>

namespace vr {

struct BattlePassConfig {
    static constexpr int32_t BP_BONUS_COIN_COUNT = 5000;
    static BattlePassConfig& Instance();
    // Rebuilds the levels from the loaded table; with no table it changes nothing.
    void ReloadConfig();

    std::vector<BattlePassVo> battlePassRewards;
    // Points per bank step and the coins each step adds.
    int32_t bpLastTargetNum = 0;
    int32_t bpLastCoinNum = 0;
    // The points that fill the bank.
    int32_t bpBonusTargetNum = 0;
    int32_t bpNormalMaxLevel = 0;
};

}  // namespace vr
