// The rating prompt's rules: when the main screen asks the player for a rating by itself.
#pragma once
#include "app/modules/BaseLogic.h"

#include <string_view>

namespace vr {

class RateLogic : public BaseLogic<RateLogic> {
    VR_COMPONENT(RateLogic, BaseLogic<RateLogic>)
public:
    static constexpr std::string_view kAlertPath = "Prefabs/UI/MainScene/Tips/RateAlert";
    // At the highest levels 15, 45 and 145, once each, until the player has rated.
    bool IsNeedAutoShowAlert();
};

}  // namespace vr
