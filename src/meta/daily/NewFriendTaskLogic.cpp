/*
 * Holds the table of tasks and answers every question about them from two sources: the highest
 * unlocked level and the record of collected ids. RefreshLogic waits for the module's download,
 * then runs Init once and CheckStatus each time. The static queries keep no state of their own, so
 * they follow a new level at once, while curTaskId changes only with CheckStatus. CollectTask pays
 * a reward and records its id within one save batch. The table must have been filled by
 * ReloadConfig first; with an empty one, IsModuleOpen reports the tasks closed.
 */
#include "meta/daily/NewFriendTaskLogic.h"

#include "app/ConfigMgr.h"
#include "app/items/RewardConfig.h"
#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "app/save/DBU.h"
#include "core/CDNMgr.h"
#include "core/CoreState.h"
#include "core/ModuleTypes.h"
#include "engine/base/Log.h"
#include "meta/daily/NewFriendTaskData.h"
#include "services/ABMgr.h"
#include "services/OpenMgr.h"

#include <algorithm>

namespace vr {

VR_FEATURE_CONFIG(NewFriendTaskConfig)

namespace {

using T = NewFriendTaskType;

// The views let the tables be compile-time constants; Make copies them into the strings that a
// task's configuration owns.
struct TaskRow {
    int32_t id;
    NewFriendTaskType type;
    int32_t target;
    std::string_view textId;
    std::string_view rewards;
    std::string_view icon;
};

// The ladder of the first fifty levels; its texts say "Win level {0}", "Unlock ... at level {0}" and the like.
constexpr TaskRow kTasks[] = {
    {1, T::PassLevel, 4, "2104022", "2_50", "LvIcon"},
    {2, T::UnlockItem, 7, "2104041", "2_50", "HammerIcon"},
    {3, T::GetStar, 10, "2104024", "2_50", "StarIcon"},
    {4, T::UnlockItem, 15, "2104041", "2_60", "ColIcon"},
    {5, T::UnlockItem, 19, "2104041", "2_60", "ExchangeIcon"},
    {6, T::PassLevel, 23, "2104022", "2_60", "LvIcon"},
    {7, T::PassLevel, 27, "2104022", "2_60", "LvIcon"},
    {8, T::UnlockActivity, 31, "2104027", "2_80", "StreakIcon"},
    {9, T::PassLevel, 35, "2104022", "2_80", "LvIcon"},
    {10, T::UnlockElement, 41, "2104023", "2_80", "OilBoxIcon"},
    {11, T::PassLevel, 49, "2104022", "2_80", "LvIcon"},
};
// Kept out of kTasks so that loops and counts over the normal tasks skip it. GetNowLevel gives 0
// for FinishAll, so IsReached is false for it at every level; CollectTask pays it on completing
// the set.
constexpr TaskRow kBigReward = {12, T::FinishAll, 50, "2104029", "2_500", "LvIcon"};

NewFriendOneTaskConfig Make(const TaskRow& row) {
    NewFriendOneTaskConfig task;
    task.Init(row.id, std::string(row.textId), row.type, row.target, std::string(row.rewards), std::string(row.icon));
    return task;
}

int32_t MaxLevel() { return PlayerData::Instance().MaxUnlockLevelId(); }

bool Contains(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void NewFriendOneTaskConfig::Init(int32_t taskId, std::string textId, NewFriendTaskType type, int32_t target,
                                  std::string reward, std::string picture) {
    id = taskId;
    languageId = std::move(textId);
    taskType = type;
    targetNum = target;
    rewards = std::move(reward);
    icon = std::move(picture);
}

NewFriendTaskConfig& NewFriendTaskConfig::Instance() { return CoreState::Current().Store<NewFriendTaskConfig>(); }

// Clearing the dictionary invalidates pointers obtained earlier from GetTaskConfig.
void NewFriendTaskConfig::ReloadConfig() {
    normalTaskConfigDic.Clear();
    for (const TaskRow& row : kTasks) normalTaskConfigDic.Set(row.id, Make(row));
    bigRewardTaskConfig = Make(kBigReward);
}

// The big reward's id, 12, counts as missing here too and is logged.
const NewFriendOneTaskConfig* NewFriendTaskConfig::GetTaskConfig(int32_t taskId) const {
    const NewFriendOneTaskConfig* task = normalTaskConfigDic.Find(taskId);
    if (!task) Log::Error("任务配置不存在 taskId:{0}", taskId);
    return task;
}

// While the download is unfinished and the tasks are open, each call asks for it again; the status
// is worked out by the first call after it has finished.
void NewFriendTaskLogic::RefreshLogic(int64_t now) {
    if (now < 1) return;
    if (CDNMgr::IsDownloadFinish(HDModuleType::NewFriendTask)) {
        Init();
        CheckStatus();
    } else if (OpenMgr::IsNewFriendTaskOpen()) {
        CDNMgr::Instance().AddDownloadTask(HDModuleType::NewFriendTask);
    }
}

// Runs its body once, so lastLevelId is noted and a damaged record reported only at the first
// refresh after the download.
void NewFriendTaskLogic::Init() {
    if (hadInit) return;
    hadInit = true;
    lastLevelId = MaxLevel();
    ReportDamagedRecord();
}

// A record brought back from elsewhere may name ids of no task, or one twice: they count for nothing, so that they
// neither close the tasks early nor stand for a reward that was never paid.
void NewFriendTaskLogic::ReportDamagedRecord() {
    const std::vector<int32_t>& ids = NewFriendTaskData::Instance().hadGetRewardTaskIdList;
    const NewFriendTaskConfig& config = NewFriendTaskConfig::Instance();
    std::vector<int32_t> seen;
    std::string odd;
    for (int32_t id : ids) {
        const bool known = config.normalTaskConfigDic.Find(id) || id == config.bigRewardTaskConfig.id;
        // The big reward's id is valid in the record although it is no normal task. For the ids 1,
        // 2, 2, 40, the second 2 and the 40 are reported; the record itself is left unchanged.
        if (known && !Contains(seen, id)) {
            seen.push_back(id);
            continue;
        }
        odd += (odd.empty() ? "" : ", ") + std::to_string(id);
    }
    if (!odd.empty())
        Log::Error("the new-player tasks' record names ids of no task or repeats them ({}); they are not counted", odd);
}

int32_t NewFriendTaskLogic::NormalTaskCount() {
    return static_cast<int32_t>(NewFriendTaskConfig::Instance().normalTaskConfigDic.Size());
}

// Counts tasks found in the record, not the record's entries, so the ids 1, 1, 99 give 1.
int32_t NewFriendTaskLogic::CollectedNormalCount() {
    int32_t count = 0;
    for (const auto& [id, task] : NewFriendTaskConfig::Instance().normalTaskConfigDic)
        if (IsCollected(id)) ++count;
    return count;
}

void NewFriendTaskLogic::CheckStatus() {
    int32_t reached = 0;
    const int32_t level = MaxLevel();
    // Keeps the last match, which relies on ids being consecutive and targets rising with them. At
    // level 12 the first tasks need levels 5, 7, 11 and 15, so reached ends at 3 and curTaskId
    // becomes 4; at level 50 it becomes 12.
    for (const auto& [id, task] : NewFriendTaskConfig::Instance().normalTaskConfigDic)
        if (GetTargetLevel(task) <= level) reached = id;
    curTaskId = reached + 1;
}

bool NewFriendTaskLogic::IsModuleOpen() {
    if (!OpenMgr::IsNewFriendTaskOpen() || !ABMgr::GetNewFriendTask_01Group()) return false;
    // Level 4 is the first highest unlocked level at which the tasks open.
    if (!CDNMgr::IsDownloadFinish(HDModuleType::NewFriendTask) || MaxLevel() <= kOpenAboveLevel) return false;
    const std::vector<int32_t>& collected = NewFriendTaskData::Instance().hadGetRewardTaskIdList;
    const NewFriendTaskConfig& config = NewFriendTaskConfig::Instance();
    // Either sign of completion closes the tasks: the big reward's id in the record, or all the
    // normal tasks collected.
    return !Contains(collected, config.bigRewardTaskConfig.id) && CollectedNormalCount() < NormalTaskCount();
}

// Winning level 4 unlocks level 5, so PassLevel with target 4 needs 5, while UnlockItem with
// target 7 needs just 7.
int32_t NewFriendTaskLogic::GetTargetLevel(const NewFriendOneTaskConfig& task) {
    switch (task.taskType) {
        case T::PassLevel:
        case T::GetStar:
            return task.targetNum + 1;
        case T::UnlockElement:
        case T::UnlockActivity:
        case T::UnlockItem:
            return task.targetNum;
        default:
            return 0;
    }
}

// The counterpart of GetTargetLevel: here the offset of one is taken from the level instead of
// added to the target. Change both together, or IsReached will disagree with
// GetCanClaimRewardCount and CheckStatus.
int32_t NewFriendTaskLogic::GetNowLevel(NewFriendTaskType taskType) {
    switch (taskType) {
        case T::PassLevel:
        case T::GetStar:
            return MaxLevel() - 1;
        case T::UnlockElement:
        case T::UnlockActivity:
        case T::UnlockItem:
            return MaxLevel();
        default:
            return 0;
    }
}

bool NewFriendTaskLogic::IsReached(const NewFriendOneTaskConfig& task) {
    return GetNowLevel(task.taskType) >= task.targetNum;
}

bool NewFriendTaskLogic::IsCollected(int32_t taskId) {
    return Contains(NewFriendTaskData::Instance().hadGetRewardTaskIdList, taskId);
}

// Works with the caller's level, not the stored one. At level 12 with only task 1 collected, tasks
// 2 and 3 wait and the result is 2.
int32_t NewFriendTaskLogic::GetCanClaimRewardCount(int32_t nowLevel) {
    int32_t count = 0;
    for (const auto& [id, task] : NewFriendTaskConfig::Instance().normalTaskConfigDic)
        if (GetTargetLevel(task) <= nowLevel && !IsCollected(id)) ++count;
    return count;
}

bool NewFriendTaskLogic::CollectTask(int32_t taskId, bool* bigRewardToo) {
    // Cleared first, so that every early return leaves the caller with false.
    if (bigRewardToo) *bigRewardToo = false;
    const NewFriendTaskConfig& config = NewFriendTaskConfig::Instance();
    const NewFriendOneTaskConfig* task = config.normalTaskConfigDic.Find(taskId);
    if (!task || !IsReached(*task) || IsCollected(taskId)) return false;
    const RewardConfigSet reward = RewardConfigSet::Create(task->rewards);
    // A task whose reward text yields nothing is refused before the batch begins, so it is not
    // recorded as collected.
    if (reward.rewardConfigList.empty()) return false;
    const RewardConfigSet big = RewardConfigSet::Create(config.bigRewardTaskConfig.rewards);
    // Opened before the first payment, so that rewards and ids are committed together by the
    // single Commit below.
    SaveBatch batch;
    NewFriendTaskData& data = NewFriendTaskData::Instance();
    RewardU::PickReward(reward, kRewardSource);
    data.hadGetRewardTaskIdList.push_back(taskId);
    data.SaveData();
    // The id was added above, so the count includes this task: with ten collected before, it is
    // now eleven and the big reward follows. An id 12 already in the record prevents a second
    // payment.
    const bool finished = CollectedNormalCount() >= NormalTaskCount() && !big.rewardConfigList.empty() &&
                          !IsCollected(config.bigRewardTaskConfig.id);
    if (finished) {
        RewardU::PickReward(big, kRewardSource);
        data.hadGetRewardTaskIdList.push_back(config.bigRewardTaskConfig.id);
        data.SaveData();
    }
    // The big reward is reported to the caller only after the commit has succeeded.
    if (!batch.Commit()) return false;
    if (bigRewardToo) *bigRewardToo = finished;
    return true;
}

}  // namespace vr
