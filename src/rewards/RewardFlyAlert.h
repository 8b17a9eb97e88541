// The overlay that flies rewards from the middle of the screen to their bars and buttons, group after group.
#pragma once
#include "app/items/RewardConfig.h"
#include "engine/scene/Callback.h"
#include "ui/BaseAlert.h"

#include <vector>

namespace vr {

class RewardFlyConfigSet;

class RewardFlyAlert : public BaseAlert {
    VR_COMPONENT(RewardFlyAlert, BaseAlert)
public:
    // finishCallback runs when the window closes after every reward has landed.
    void InitUI(const RewardFlyConfigSet& flyConfigSet, const OwnedCallback<>& finishCallback);
    void InitUI(const std::vector<CommonRewardConfig>& rewardConfigList, const OwnedCallback<>& finishCallback);
    void InitUI(const CommonRewardConfig& commonReward, const OwnedCallback<>& finishCallback);
};

}  // namespace vr
