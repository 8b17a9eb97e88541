/*
 * Keeps one shared set of start-booster rewards, parsed from a built-in string.
 */
#include "play/flow/CommonConfig.h"

#include "core/CoreState.h"

namespace vr {

namespace {
constexpr std::string_view kAdStartBoosters = "21_1_0_10|22_1_0_10|23_1_0_5";
}

CommonConfig& CommonConfig::Instance() {
    CommonConfig& config = CoreState::Current().Store<CommonConfig>();
    // Parsed on first use; later calls reuse the list while it holds entries.
    if (config.adEffectStartLevelRewardSet.rewardConfigList.empty()) config.ReloadConfig();
    return config;
}

void CommonConfig::ReloadConfig() { adEffectStartLevelRewardSet = RewardConfigSet::Create(kAdStartBoosters); }

}  // namespace vr
