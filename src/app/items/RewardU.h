// Granting rewards and taking costs by item id. Each change lands in the store that keeps the item (profile,
// inventory, merge or battle-pass record), is saved in one step, announced with "Item_Change" and reported to
// analytics unless the source is "Skip".
#pragma once
#include "app/items/RewardConfig.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

struct EconomyEvent {
    std::string name;
    std::string value;  // sent under the key "total"
    bool operator==(const EconomyEvent&) const = default;
};

struct RewardU {
    // rewardTime in seconds.
    static void PickReward(int32_t itemId, int32_t count, int64_t rewardTime, std::string_view eventName);
    static void PickReward(int32_t itemId, int32_t count, std::string_view eventName);
    static void PickReward(const RewardConfig& rewardConfig, std::string_view eventName);
    static void PickReward(const std::vector<RewardConfig>& rewardConfigs, std::string_view eventName);
    static void PickReward(const RewardConfigSet& rewardConfigSet, std::string_view eventName);
    // Coins and stars have no floor: callers check that the player can pay.
    static void CostItem(int32_t itemId, int32_t count, std::string_view eventName);

    // The analytics events a grant or a cost sends.
    static std::vector<EconomyEvent> GrantEvents(int32_t itemId, int32_t count, std::string_view source);
    static std::vector<EconomyEvent> CostEvents(int32_t itemId, int32_t count, std::string_view source);
};

}  // namespace vr
