// The new-player tasks: eleven milestones along the first fifty levels, each worth coins, and a big reward for
// collecting all eleven. Nothing is counted per event: every task's progress follows from the highest unlocked
// level. The tasks are built in; the record keeps which rewards were collected.
#pragma once
#include "app/modules/BaseLogic.h"
#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"

#include <cstdint>
#include <string>

namespace vr {

// How a task's level is read: PassLevel and GetStar count the levels won, the unlocks the level reached.
VR_ENUM(NewFriendTaskType, int32_t, None = 0, PassLevel = 1, GetStar = 2, UnlockElement = 3, UnlockActivity = 4,
        UnlockItem = 5, FinishAll = 10)

struct NewFriendOneTaskConfig {
    int32_t id = 0;
    // The task's text, a format filled with targetNum.
    std::string languageId;
    NewFriendTaskType taskType = NewFriendTaskType::None;
    int32_t targetNum = 0;
    // The reward, as reward text ("2_50").
    std::string rewards;
    // The task's picture in the tasks' folder.
    std::string icon;

    void Init(int32_t taskId, std::string textId, NewFriendTaskType type, int32_t target, std::string reward,
              std::string picture);
};

struct NewFriendTaskConfig {
    static constexpr std::string_view kIconFolder = "NotAtlas_Activity/NewFriendTask_remote";
    static NewFriendTaskConfig& Instance();
    // The normal tasks by id (1 to 11); the big reward is not among them.
    OrderedMap<int32_t, NewFriendOneTaskConfig> normalTaskConfigDic;
    NewFriendOneTaskConfig bigRewardTaskConfig;

    void ReloadConfig();
    // The normal task of that id; null, logged, for none.
    const NewFriendOneTaskConfig* GetTaskConfig(int32_t taskId) const;
};

class NewFriendTaskLogic : public BaseLogic<NewFriendTaskLogic> {
    VR_COMPONENT(NewFriendTaskLogic, BaseLogic<NewFriendTaskLogic>)
public:
    static constexpr int32_t kOpenAboveLevel = 3;
    static constexpr std::string_view kRewardSource = "NewFriendTask";

    // Does nothing for a time below 1.
    void RefreshLogic(int64_t now);
    void Init();
    // The first task not yet reached.
    void CheckStatus();
    bool IsModuleOpen();
    // The highest unlocked level at which the task counts as reached; 0 for a kind that asks for no level.
    static int32_t GetTargetLevel(const NewFriendOneTaskConfig& task);
    // The progress shown for a kind of task: the levels won, or the level reached.
    static int32_t GetNowLevel(NewFriendTaskType taskType);
    static bool IsReached(const NewFriendOneTaskConfig& task);
    static bool IsCollected(int32_t taskId);
    static int32_t NormalTaskCount();
    // The normal tasks collected: ids that name no task, and repeats, do not count.
    static int32_t CollectedNormalCount();
    // Tasks reached at that level whose reward is not taken.
    int32_t GetCanClaimRewardCount(int32_t nowLevel);
    // Collects a reached task's reward, and the big reward with the eleventh, in one save. False (and nothing
    // collected) for a task not reached, already collected or without a reward, or when the save failed.
    bool CollectTask(int32_t taskId, bool* bigRewardToo = nullptr);

    // The highest unlocked level as last noted for the entry button's animation.
    int32_t lastLevelId = 0;
    // The first task not reached at the last refresh; 12 once all eleven are.
    int32_t curTaskId = 1;

private:
    void ReportDamagedRecord();
};

}  // namespace vr
