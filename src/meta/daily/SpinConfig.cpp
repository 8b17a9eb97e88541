/*
 * Builds the wheel's weights, rewards and final box from a fixed table and looks a reward up by
 * its slot. Instance fills the stored config on first use, and ReloadConfig rebuilds it from the
 * same table.
 */
#include "meta/daily/SpinConfig.h"

#include "app/ConfigMgr.h"
#include "core/CoreState.h"

#include <array>

namespace vr {

VR_FEATURE_CONFIG(SpinConfig)

namespace {

constexpr int32_t kLives = 1;
constexpr int32_t kCoins = 2;
constexpr int32_t kHammer = 11;
constexpr int32_t kRocket = 21;
constexpr int32_t kBomb = 22;
constexpr int32_t kColourBall = 23;

struct Slot {
    int32_t id;
    int weight;
    RewardConfig reward;
};

// The weights add up to 100.
const std::array<Slot, SpinConfig::kSpinItemCount> kWheel = {{
    {1, 2, RewardConfig(kCoins, 500)},
    {2, 25, RewardConfig(kLives, 0, 900)},
    {3, 15, RewardConfig(kBomb, 0, 600)},
    {4, 7, RewardConfig(kColourBall, 0, 600)},
    {5, 20, RewardConfig(kCoins, 50)},
    {6, 15, RewardConfig(kRocket, 0, 600)},
    {7, 6, RewardConfig(kHammer, 1)},
    {8, 10, RewardConfig(kColourBall, 1)},
}};

}  // namespace

SpinConfig& SpinConfig::Instance() {
    // The config lives in the current core state's store, and an empty weight map is the sign that
    // it has not been built there yet.
    SpinConfig& config = CoreState::Current().Store<SpinConfig>();
    // The wheel is built in: it stands from first use, before the tables load.
    if (config.keyWeightDic.Empty()) config.ReloadConfig();
    return config;
}

void SpinConfig::ReloadConfig() {
    // Both maps are emptied first and filled from the same slots, so their ids stay in step.
    keyWeightDic.Clear();
    rewardConfigDic.Clear();
    for (const Slot& slot : kWheel) {
        keyWeightDic.Add(slot.id, slot.weight);
        rewardConfigDic.Add(slot.id, slot.reward);
    }
    finalBoxRewardConfigSet =
        RewardConfigSet{{RewardConfig(kCoins, 150), RewardConfig(kLives, 0, 1800), RewardConfig(kBomb, 0, 900)}};
}

// Hands out a copy, so the caller's reward outlives a later ReloadConfig.
std::optional<RewardConfig> SpinConfig::GetRewardConfigById(int32_t id) const {
    if (const RewardConfig* reward = rewardConfigDic.Find(id)) return *reward;
    return std::nullopt;
}

}  // namespace vr
