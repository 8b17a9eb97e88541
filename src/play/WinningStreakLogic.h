// The winning streak's rules: its refresh for the season and the day.
#pragma once
#include "app/modules/BaseLogic.h"

#include <cstdint>

namespace vr {

class WinningStreakLogic : public BaseLogic<WinningStreakLogic> {
    VR_COMPONENT(WinningStreakLogic, BaseLogic<WinningStreakLogic>)
public:
    // Does nothing for a time below 1.
    void RefreshLogic(int64_t now);
    bool IsModuleOpen();
};

}  // namespace vr
