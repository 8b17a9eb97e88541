// The new-player tasks' rules: their refresh, and the highest level when the current level started.
#pragma once
#include "app/modules/BaseLogic.h"

#include <cstdint>

namespace vr {

class NewFriendTaskLogic : public BaseLogic<NewFriendTaskLogic> {
    VR_COMPONENT(NewFriendTaskLogic, BaseLogic<NewFriendTaskLogic>)
public:
    // Does nothing for a time below 1.
    void RefreshLogic(int64_t now);
    bool IsModuleOpen();

    // The highest unlocked level when the current level started.
    int32_t lastLevelId = 0;
    // The task in progress, from 1; 0 before the tasks start.
    int32_t curTaskId = 0;
};

}  // namespace vr
