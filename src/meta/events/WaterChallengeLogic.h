// The water challenge's rules: whether a round is running, its refresh, and its repair after the save loads.
#pragma once
#include "app/modules/BaseLogic.h"

#include <cstdint>

namespace vr {

class WaterChallengeLogic : public BaseLogic<WaterChallengeLogic> {
    VR_COMPONENT(WaterChallengeLogic, BaseLogic<WaterChallengeLogic>)
public:
    bool IsModuleOpen();
    // A round runs and its window can be shown.
    bool IsReady();
    // Once: shown by itself fewer than one time.
    bool IsNeedAutoShowAlert();
    // Does nothing for a time below 1.
    void RefreshLogic(int64_t now);
    void DoSomeThingAfterLoad();
};

}  // namespace vr
