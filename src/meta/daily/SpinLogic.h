// The spin wheel's rules: its daily refresh.
#pragma once
#include "app/modules/BaseLogic.h"

#include <cstdint>

namespace vr {

class SpinLogic : public BaseLogic<SpinLogic> {
    VR_COMPONENT(SpinLogic, BaseLogic<SpinLogic>)
public:
    // Does nothing for a time below 1.
    static constexpr std::string_view kAlertPath = "Prefabs/UI/MainScene/Spin/SpinAlert";
    void RefreshLogic(int64_t now);
    bool IsModuleOpen();
    // Once a day.
    bool IsNeedAutoShowAlert();
};

}  // namespace vr
