// A short-lived row of reward tips that pops up over whatever showed the rewards.
#pragma once
#include "app/items/RewardConfig.h"
#include "core/BaseMono.h"

namespace vr {

class PopRewards : public BaseMono {
    VR_COMPONENT(PopRewards, BaseMono)
public:
    // One tip per reward, side by side: offset2 apart for two, offset3 for three.
    void ShowPopup1(const RewardConfigSet& rewardConfigSet, float offset2, float offset3, bool isNeedUnload);
    // The same row raised by offsetY.
    void ShowPopup2(const RewardConfigSet& rewardConfigSet, float offset2, float offset3, float offsetY,
                    bool isNeedUnload);
    // The contents of a chest, laid out around the height offsetY.
    void ShowBoxPopup(const RewardConfigSet& rewardConfigSet, float offset2, float offset3, float offsetY,
                      bool isNeedUnload);
};

}  // namespace vr
