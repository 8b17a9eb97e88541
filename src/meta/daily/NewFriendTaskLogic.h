// The new-player tasks' rules: their refresh, and the highest level when the current level started.
#pragma once
#include "app/modules/BaseLogic.h"

#include <cstdint>
#include <vector>

namespace vr {

// The tasks of the new player: each asks for a level (or a number of them) to be reached.
struct NewFriendTaskConfig {
    struct Task {
        int32_t id = 0;
        // 1 and 2 count the level after the target as reached; 3 to 5 the target itself.
        int32_t taskType = 0;
        int32_t targetNum = 0;
    };
    static NewFriendTaskConfig& Instance();
    // The normal tasks, in the order of their ids (from 1); the big reward is not among them.
    std::vector<Task> normalTaskConfigDic;
    Task bigRewardTaskConfig;

    // The normal task of that id; null for none.
    const Task* GetTaskConfig(int32_t taskId) const;
};

class NewFriendTaskLogic : public BaseLogic<NewFriendTaskLogic> {
    VR_COMPONENT(NewFriendTaskLogic, BaseLogic<NewFriendTaskLogic>)
public:
    // Does nothing for a time below 1.
    void RefreshLogic(int64_t now);
    bool IsModuleOpen();
    // The highest unlocked level at which the task counts as reached; 0 for a kind that asks for no level.
    static int32_t GetTargetLevel(const NewFriendTaskConfig::Task& task);
    // Tasks reached at that level whose reward is not taken.
    int32_t GetCanClaimRewardCount(int32_t level);

    // The highest unlocked level when the current level started.
    int32_t lastLevelId = 0;
    // The task in progress, from 1; 0 before the tasks start.
    int32_t curTaskId = 0;
};

}  // namespace vr
