#include "rewards/PopRewards.h"

#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(PopRewards)

void PopRewards::ShowPopup1(const RewardConfigSet&, float, float, bool) { Unbuilt(); }
void PopRewards::ShowPopup2(const RewardConfigSet&, float, float, float, bool) { Unbuilt(); }
void PopRewards::ShowBoxPopup(const RewardConfigSet&, float, float, float, bool) { Unbuilt(); }

}  // namespace vr
