// The daily sign-in's rules: its daily refresh.
#pragma once
#include "app/modules/BaseLogic.h"

#include <cstdint>

namespace vr {

class SignLogic : public BaseLogic<SignLogic> {
    VR_COMPONENT(SignLogic, BaseLogic<SignLogic>)
public:
    // Does nothing for a time below 1.
    void RefreshLogic(int64_t now);
    bool IsModuleOpen();
    // Nothing signed today.
    bool IsNeedAutoShowAlert();
};

}  // namespace vr
