#include "rewards/RewardFlyAlert.h"

#include "engine/base/Log.h"
#include "rewards/RewardFlyConfigSet.h"

namespace vr {

VR_REGISTER_COMPONENT(RewardFlyAlert)

void RewardFlyAlert::InitUI(const RewardFlyConfigSet&, const OwnedCallback<>&) { Unbuilt(); }
void RewardFlyAlert::InitUI(const std::vector<CommonRewardConfig>&, const OwnedCallback<>&) { Unbuilt(); }
void RewardFlyAlert::InitUI(const CommonRewardConfig&, const OwnedCallback<>&) { Unbuilt(); }

}  // namespace vr
