// The spin wheel as the game ships it: eight slots with their draw weights and rewards, slot 1 the jackpot, and the
// box that the day's last spin adds.
#pragma once
#include "app/items/RewardConfig.h"
#include "engine/base/OrderedMap.h"

#include <cstdint>
#include <optional>

namespace vr {

struct SpinConfig {
    static constexpr int32_t kDayMaxSpinCount = 6;
    static constexpr int32_t kSpinItemCount = 8;
    static constexpr int32_t kJackpotSlot = 1;

    static SpinConfig& Instance();
    // Builds the wheel afresh; a second load leaves the same wheel.
    void ReloadConfig();
    // The slot's reward; none outside 1 to 8.
    std::optional<RewardConfig> GetRewardConfigById(int32_t id) const;

    OrderedMap<int32_t, int> keyWeightDic;
    OrderedMap<int32_t, RewardConfig> rewardConfigDic;
    RewardConfigSet finalBoxRewardConfigSet;
};

}  // namespace vr
