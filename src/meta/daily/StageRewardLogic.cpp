#include "meta/daily/StageRewardLogic.h"

#include "app/GameMgr.h"
#include "app/items/RewardMgr.h"
#include "app/modules/ModuleData.h"
#include "app/modules/ModuleMgr.h"
#include "app/player/PlayerData.h"
#include "app/save/DBU.h"
#include "app/save/SaveState.h"
#include "board/level/LevelConfig.h"
#include "core/CountU.h"
#include "core/TimeU.h"
#include "meta/daily/StageRewardConfig.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelRewardConfig.h"
#include "services/OpenMgr.h"

#include <algorithm>
#include <limits>
#include <string>

namespace vr {

namespace {

// Monday to Thursday collect red jewels.
constexpr int kLastRedWeekday = 4;

StageRewardData& Record() { return StageRewardData::Instance(); }

void RefreshDoubleTime() {
    if (ModuleMgr* modules = ModuleMgr::instance())
        modules->isDoubleTime = TimeU::Now() < ModuleData::Instance().LevelDoubleRewardEndTime;
}

bool IsDoubleTime() {
    const ModuleMgr* modules = ModuleMgr::instance();
    return modules && modules->isDoubleTime;
}

int32_t LevelMultiply() {
    const LevelLogic* level = LevelLogic::Instance();
    const LevelDifficultyType difficulty =
        level && level->levelConfig ? level->levelConfig->levelDifficultyType : LevelDifficultyType::Normal;
    auto row = LevelRewardConfig::Instance().GetLevelRewardVo(difficulty);
    return row ? row->Multiply : 1;
}

int32_t Times(int32_t count, int32_t by) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{count} * by, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

void StageRewardLogic::RefreshLogic(int64_t now) {
    if (now <= 0) return;
    if (Record().RefreshData(now)) InitCollectActivity();
    CheckStatus();
}

bool StageRewardLogic::IsModuleOpen() {
    // A board played with no save loaded (the board's own tests) collects for nobody.
    if (!SaveState::HasCurrent()) return false;
    if (!OpenMgr::IsCollectionOpen()) return false;
    // The level is tested whatever the round's type: a round that began below the gate has none until the next
    // refresh, and would otherwise count as open.
    if (PlayerData::Instance().MaxUnlockLevelId() < kOpenFromLevel) return false;
    const StageRewardData& d = Record();
    if (d.isCollectFinish) return false;
    const int64_t now = TimeU::Now();
    return d.IsInSeason(now) && d.roundStartTime <= now && now <= d.roundEndTime;
}

bool StageRewardLogic::CheckLevelAvailable() { return Instance().IsModuleOpen(); }

bool StageRewardLogic::IsCollecting_Red() {
    return Instance().IsModuleOpen() && Record().collectionType == CollectionType::Red;
}

bool StageRewardLogic::IsCollecting_Plane() {
    return Instance().IsModuleOpen() && Record().collectionType == CollectionType::Plane;
}

CollectionType StageRewardLogic::GetCollectionTypeByTime() {
    if (!IsModuleOpen()) return CollectionType::None;
    return TimeU::GetDayOfWeek(TimeU::Now(), TimeU::kDayZone) <= kLastRedWeekday ? CollectionType::Red
                                                                                 : CollectionType::Plane;
}

void StageRewardLogic::CheckStatus() {
    if (!isInitFinish) InitCollectActivity();
    Record().curStageId = curStageId;
    Record().curCount = curHaveCount;
    RefreshDoubleTime();
}

void StageRewardLogic::InitCollectActivity() {
    isInitFinish = true;
    TakeRecord();
    Record().SaveData();
}

void StageRewardLogic::TakeRecord() {
    curStageId = Record().curStageId;
    curHaveCount = Record().curCount;
    // Past the last stage the target keeps what it was (0 after a launch).
    if (const auto& list = GetStageRewardVoList(); !list.empty() && static_cast<int32_t>(list.size()) >= curStageId)
        curTargetCount = list[static_cast<size_t>(std::max(curStageId, 1)) - 1].CollectNum;
    updateLastStageInfo();
}

const std::vector<StageRewardVo>& StageRewardLogic::GetStageRewardVoList() const {
    return StageRewardConfig::Instance().GetStageRewardVoList(Record().collectionType);
}

int32_t StageRewardLogic::StageCount() const { return static_cast<int32_t>(GetStageRewardVoList().size()); }

const StageRewardVo* StageRewardLogic::GetStageRewardVo(int32_t stageId) const {
    if (stageId < 1) return nullptr;
    return StageRewardConfig::Instance().GetStageRewardVo(Record().collectionType, std::min(stageId, StageCount()));
}

void StageRewardLogic::CollectActivityItems() {
    StageRewardLogic& logic = Instance();
    const int32_t multiply = LevelMultiply();
    if (ModuleMgr* modules = ModuleMgr::instance()) modules->isDoubleReward = modules->isDoubleTime;
    // The stage reached and the rewards it queued reach the disk together, or neither does.
    SaveBatch batch;
    int32_t& red = GameMgr::clearRedJewelCountInOneLevel();
    int32_t& planes = GameMgr::generatePlaneCountInOneLevel();
    if (IsCollecting_Red() && red >= 1) {
        logic.AddCollectActivityItems(CollectionType::Red, Times(red, multiply));
        red = 0;
    } else if (IsCollecting_Plane() && planes >= 1) {
        logic.AddCollectActivityItems(CollectionType::Plane, Times(planes, multiply));
        planes = 0;
    }
    Record().SaveData();
    if (!batch.Commit()) logic.TakeRecord();
}

void StageRewardLogic::AddCollectActivityItems(CollectionType collectType, int32_t num) {
    const bool collecting = (collectType == CollectionType::Red && IsCollecting_Red()) ||
                            (collectType == CollectionType::Plane && IsCollecting_Plane());
    const int32_t stages = StageCount();
    // A round without stages (a table that lacks them) collects nothing.
    if (!collecting || num < 1 || stages == 0) return;
    StageRewardData& d = Record();
    // A won level collects twice, at its win and for what its bonus cleared: the showing starts from before the
    // first, and counts both.
    const bool unshown = levelCollectNum > 0;
    levelCollectNum = CountU::Add(unshown ? levelCollectNum : 0, num);
    if (!unshown) {
        lastStageId = curStageId;
        LastHaveCount = curHaveCount;
    }
    const int32_t fromStage = curStageId;
    curHaveCount = CountU::Add(curHaveCount, IsDoubleTime() ? Times(num, 2) : num);
    if (curHaveCount < curTargetCount) {
        d.curCount = curHaveCount;
        return;
    }
    if (curStageId <= stages) {
        curHaveCount -= curTargetCount;
        curStageId = CalCurStage(curStageId + 1, curHaveCount);
        if (lastStageId == fromStage) LastTargetCount = curTargetCount;
        const StageRewardVo* next = GetStageRewardVo(curStageId);
        curTargetCount = next ? next->CollectNum : 0;
        d.curStageId = curStageId;
        d.curCount = curHaveCount;
        std::string rewards;
        for (int32_t s = fromStage; s < curStageId; ++s) {
            const StageRewardVo* done = GetStageRewardVo(s);
            if (!done || done->Reward.empty()) continue;
            if (!rewards.empty()) rewards += "|";
            rewards += done->Reward;
        }
        if (!rewards.empty()) RewardMgr::Instance().AddCacheRewards(ModuleType::StageReward, rewards);
        return;
    }
    // The last stage was done and paid before the bar marked the round finished: it finishes now, and pays nothing
    // more.
    curStageId = stages;
    d.curStageId = stages;
    d.isCollectFinish = true;
}

int32_t StageRewardLogic::CalCurStage(int32_t startStageId, int32_t& count) const {
    const int32_t stages = StageCount();
    if (startStageId >= stages) return startStageId;
    int32_t before = 0;
    for (int32_t s = startStageId; s <= stages; ++s) {
        const StageRewardVo* row = GetStageRewardVo(s);
        const int32_t through = CountU::Add(before, row ? row->CollectNum : 0);
        if (count < through) {
            count -= before;
            return s;
        }
        before = through;
    }
    // Past every stage: one beyond the last, with what is left over.
    count -= before;
    return stages + 1;
}

void StageRewardLogic::updateLastStageInfo() {
    lastStageId = curStageId;
    LastHaveCount = curHaveCount;
    LastTargetCount = curTargetCount;
    levelCollectNum = 0;
}

}  // namespace vr
