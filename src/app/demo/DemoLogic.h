// The sample feature's rules: its refresh, and whether it is open (switched on online, past level 1, its module
// downloaded, and inside its season).
#pragma once
#include "app/modules/BaseLogic.h"

#include <cstdint>

namespace vr {

class DemoLogic : public BaseLogic<DemoLogic> {
    VR_COMPONENT(DemoLogic, BaseLogic<DemoLogic>)
public:
    // Does nothing for a time below 1.
    void RefreshLogic(int64_t now);
    void Init();
    // The sample has no status of its own.
    void CheckStatus() {}
    bool IsModuleOpen() const;
    // Until the window has opened by itself once.
    bool IsNeedAutoShowAlert() const;
};

}  // namespace vr
