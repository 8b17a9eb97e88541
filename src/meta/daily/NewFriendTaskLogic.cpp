#include "meta/daily/NewFriendTaskLogic.h"

#include "core/CoreState.h"
#include "engine/base/Log.h"

namespace vr {

void NewFriendTaskLogic::RefreshLogic(int64_t) { Unbuilt(); }

bool NewFriendTaskLogic::IsModuleOpen() {
    Unbuilt();
    return false;
}

// No table yet: no tasks.
NewFriendTaskConfig& NewFriendTaskConfig::Instance() { return CoreState::Current().Store<NewFriendTaskConfig>(); }

const NewFriendTaskConfig::Task* NewFriendTaskConfig::GetTaskConfig(int32_t taskId) const {
    for (const Task& task : normalTaskConfigDic)
        if (task.id == taskId) return &task;
    return nullptr;
}

int32_t NewFriendTaskLogic::GetTargetLevel(const NewFriendTaskConfig::Task& task) {
    if (task.taskType == 1 || task.taskType == 2) return task.targetNum + 1;
    if (task.taskType >= 3 && task.taskType <= 5) return task.targetNum;
    return 0;
}

int32_t NewFriendTaskLogic::GetCanClaimRewardCount(int32_t) {
    Unbuilt();
    return 0;
}

}  // namespace vr
