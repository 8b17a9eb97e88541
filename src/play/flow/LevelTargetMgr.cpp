#include "play/flow/LevelTargetMgr.h"

#include "board/level/LevelConfig.h"
#include "board/level/LevelRecords.h"
#include "core/CoreState.h"
#include "engine/base/Log.h"
#include "play/flow/LevelLogic.h"

namespace vr {
namespace {

struct LevelTargetState {
    OrderedMap<LevelCollectType, int> alreadyCollectDic;
    OrderedMap<LevelCollectType, int> willCollectDic;
    bool isHadLoadInter = false;
    float cottonCandyTime = 0;
    float leafEndTime = 0;
};

// The teddy boxes finish this long after the last teddy the goal needs is on its way.
constexpr float kShoeBoxFinishDelay = 0.3f;

LevelTargetState& State() { return CoreState::Current().Store<LevelTargetState>(); }

int CountOf(const OrderedMap<LevelCollectType, int>& counts, LevelCollectType type) {
    const int* count = counts.Find(type);
    return count ? *count : 0;
}

const LevelConfig* RunningLevel() {
    LevelLogic* logic = LevelLogic::Instance();
    return logic ? logic->levelConfig.get() : nullptr;
}

// The kind is a goal still wanted and every other goal is met.
bool OnlyRemains(LevelCollectType collectType) {
    const LevelConfig* level = RunningLevel();
    if (!level || !level->levelTargetConfig) return false;
    bool wanted = false;
    for (const auto& target : level->levelTargetConfig->levelTargetList) {
        if (!target || target->collectType == LevelCollectType::None) continue;
        const bool open = target->RealCollectCount() - LevelTargetMgr::GetAlreadyCollectCount(target->collectType) >= 1;
        if (target->collectType == collectType)
            wanted = wanted || open;
        else if (open)
            return false;
    }
    return wanted;
}

}  // namespace

void LevelTargetMgr::ResetLevelData() {
    LevelTargetState& s = State();
    s.alreadyCollectDic.Clear();
    s.willCollectDic.Clear();
    s.isHadLoadInter = false;
}

int LevelTargetMgr::GetAlreadyCollectCount(LevelCollectType collectType) {
    return CountOf(State().alreadyCollectDic, collectType);
}

bool LevelTargetMgr::IsNeedCollect(LevelCollectType collectType, bool isIncludeWillCollect) {
    const LevelConfig* level = RunningLevel();
    if (!level || collectType == LevelCollectType::None) return false;
    // A coin level wants every coin that breaks, and nothing else.
    if (level->levelDifficultyType == LevelDifficultyType::Coin) return collectType == LevelCollectType::Coin;
    const int wanted = level->levelTargetConfig->getLevelCollectTypeCount(collectType);
    int have = GetAlreadyCollectCount(collectType);
    if (isIncludeWillCollect) have += CountOf(State().willCollectDic, collectType);
    return have < wanted;
}

void LevelTargetMgr::AddAlreadyCollectCount(LevelCollectType collectType) {
    LevelTargetState& s = State();
    s.alreadyCollectDic[collectType] = CountOf(s.alreadyCollectDic, collectType) + 1;
    if (int* will = s.willCollectDic.Find(collectType); will && *will > 0) --*will;
}

void LevelTargetMgr::AddWillCollectCount(LevelCollectType collectType) {
    LevelTargetState& s = State();
    s.willCollectDic[collectType] = CountOf(s.willCollectDic, collectType) + 1;
    if (collectType != LevelCollectType::Shoe) return;
    const LevelConfig* level = RunningLevel();
    if (!level || !level->levelTargetConfig) return;
    const int wanted = level->levelTargetConfig->getLevelCollectTypeCount(collectType);
    if (wanted != GetAlreadyCollectCount(collectType) + CountOf(s.willCollectDic, collectType)) return;
    if (LevelLogic* logic = LevelLogic::Instance())
        logic->After(kShoeBoxFinishDelay, [] {
            if (LevelLogic* l = LevelLogic::Instance()) l->ClearAllShoeBoxSprites();
        });
}

bool LevelTargetMgr::IsAllLevelTargetFinish(bool isIncludeWillCollect) {
    const LevelConfig* level = RunningLevel();
    if (!level || level->levelDifficultyType == LevelDifficultyType::Coin) return false;
    for (const auto& target : level->levelTargetConfig->levelTargetList)
        if (target && target->collectType != LevelCollectType::None &&
            IsNeedCollect(target->collectType, isIncludeWillCollect))
            return false;
    return true;
}

bool LevelTargetMgr::isOnlyRemainPinkJewelNeedCollect() { return OnlyRemains(LevelCollectType::JewelPink); }

bool LevelTargetMgr::isOnlyRemainBlanketNeedCollect() { return OnlyRemains(LevelCollectType::Blanket); }

float& LevelTargetMgr::CottonCandyMakerWillCreatCottonCandyTime() { return State().cottonCandyTime; }

float& LevelTargetMgr::LockyCloverWillCreatLeafEndTime() { return State().leafEndTime; }

int LevelTargetUI::GetLevelTargetIndex(LevelCollectType collectType) {
    const LevelConfig* level = RunningLevel();
    if (!level || collectType == LevelCollectType::None) return -1;
    // A coin level's one slot is its coin counter.
    if (level->levelDifficultyType == LevelDifficultyType::Coin) return collectType == LevelCollectType::Coin ? 0 : -1;
    const auto& goals = level->levelTargetConfig->levelTargetList;
    for (size_t i = 0; i < goals.size(); ++i)
        if (goals[i] && goals[i]->collectType == collectType) return static_cast<int>(i);
    return -1;
}

bool LevelTargetUI::IsNeedFlyTopUI(LevelCollectType collectType, bool isFlyToCollectTarget) {
    const LevelConfig* level = RunningLevel();
    return level && isFlyToCollectTarget && level->levelTargetConfig->containLevelCollectType(collectType);
}

}  // namespace vr
