// The super colour's rules: its refresh, and the level's super-colour bookkeeping read back when the level ends.
#pragma once
#include "app/modules/BaseLogic.h"

#include <cstdint>

namespace vr {

class SuperColorLogic : public BaseLogic<SuperColorLogic> {
    VR_COMPONENT(SuperColorLogic, BaseLogic<SuperColorLogic>)
public:
    // Does nothing for a time below 1.
    void RefreshLogic(int64_t now);
    bool IsModuleOpen();

    int32_t lastSuperColorState = 0;
    int32_t lastSuperColorNum = 0;
    int32_t superColorAddNum = 0;
};

}  // namespace vr
