// The rating prompt's rules: when the main screen asks the player for a rating by itself.
#pragma once
#include "app/modules/BaseLogic.h"

#include <optional>
#include <string_view>

namespace vr {

class RateLogic : public BaseLogic<RateLogic> {
    VR_COMPONENT(RateLogic, BaseLogic<RateLogic>)
public:
    static constexpr std::string_view kAlertPath = "Prefabs/UI/MainScene/Tips/RateAlert";
    static constexpr int32_t kMilestones[] = {15, 45, 145};

    // Never for a device in Indonesia set to Indonesian; the device is asked once.
    bool isCanShowRateAlert();
    // At the highest levels 15, 45 and 145, once each, until the player has rated; notes the milestone (unsaved:
    // the window saves it when it opens).
    bool IsNeedAutoShowAlert();

private:
    std::optional<bool> isCountryId;
};

}  // namespace vr
