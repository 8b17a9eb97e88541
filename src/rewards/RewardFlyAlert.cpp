#include "rewards/RewardFlyAlert.h"

#include "engine/base/Log.h"
#include "rewards/RewardFlyConfigSet.h"

namespace vr {

VR_REGISTER_COMPONENT(RewardFlyAlert)

void RewardFlyAlert::InitUI(const RewardFlyConfigSet&, OwnedCallback<>) { Unbuilt(); }
void RewardFlyAlert::InitUI(const std::vector<CommonRewardConfig>&, OwnedCallback<>) { Unbuilt(); }
void RewardFlyAlert::InitUI(const CommonRewardConfig&, OwnedCallback<>) { Unbuilt(); }

}  // namespace vr
