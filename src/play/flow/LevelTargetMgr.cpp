#include "play/flow/LevelTargetMgr.h"

#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/level/LevelConfig.h"
#include "board/level/LevelRecords.h"
#include "core/BoardKinds.h"
#include "core/CoreState.h"
#include "core/TimeU.h"
#include "debug/DebugMgr.h"
#include "debug/VideoMakeData.h"
#include "elements/main/CottonCandyMaker.h"
#include "elements/main/FlowerPot.h"
#include "elements/obstacles/large/CatBox.h"
#include "engine/base/Log.h"
#include "play/flow/LevelLogic.h"
#include "services/ads/ADMgr.h"

#include <algorithm>

namespace vr {
namespace {

struct LevelTargetState {
    OrderedMap<LevelCollectType, int> alreadyCollectDic;
    OrderedMap<LevelCollectType, int> willCollectDic;
    bool isHadLoadInter = false;
    float cottonCandyTime = 0;
    float leafEndTime = 0;
    float snowEndTime = 0;
    int glassPending = 0;
};

LevelTargetState& State() { return CoreState::Current().Store<LevelTargetState>(); }

int CountOf(const OrderedMap<LevelCollectType, int>& counts, LevelCollectType type) {
    const int* count = counts.Find(type);
    return count ? *count : 0;
}

// The last teddy's flight lets the teddy boxes finish this long before it lands.
constexpr float kTeddyFinishDelay = 0.3f;

const LevelConfig* RunningLevel() {
    LevelLogic* logic = LevelLogic::Instance();
    return logic ? logic->levelConfig.get() : nullptr;
}

// An element of the kind stands on the board.
template <typename T>
bool OnBoard() {
    for (Tile* tile : TileMgr::TileList())
        if (tile && dynamic_cast<T*>(tile->elementSprite.Get())) return true;
    return false;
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
    s.glassPending = 0;
}

int LevelTargetMgr::GetAlreadyCollectCount(LevelCollectType collectType) {
    return CountOf(State().alreadyCollectDic, collectType);
}

int LevelTargetMgr::GetWillCollectCount(LevelCollectType collectType) {
    return CountOf(State().willCollectDic, collectType);
}

int LevelTargetMgr::GetNeedCollectCount(LevelCollectType collectType, bool isIncludeWillCollect) {
    const LevelConfig* level = RunningLevel();
    if (!level || !level->levelTargetConfig || !level->levelTargetConfig->containLevelCollectType(collectType))
        return -1;
    int need = level->levelTargetConfig->getLevelCollectTypeCount(collectType) - GetAlreadyCollectCount(collectType);
    if (isIncludeWillCollect) need -= GetWillCollectCount(collectType);
    return std::max(0, need);
}

bool LevelTargetMgr::IsCollectFinishJustRight(LevelCollectType collectType) {
    const LevelConfig* level = RunningLevel();
    return level && level->levelTargetConfig &&
           level->levelTargetConfig->getLevelCollectTypeCount(collectType) ==
               GetAlreadyCollectCount(collectType) + GetWillCollectCount(collectType);
}

bool LevelTargetMgr::IsNeedCollect(LevelCollectType collectType, bool isIncludeWillCollect) {
    const LevelConfig* level = RunningLevel();
    if (!level || collectType == LevelCollectType::None) return false;
    // A coin level wants every coin that breaks, and nothing else.
    if (level->levelDifficultyType == LevelDifficultyType::Coin) return collectType == LevelCollectType::Coin;
    const float now = TimeU::GameSeconds();
    // A layer whose maker still stands, or has just broken and is about to lay it, is not done yet.
    switch (collectType) {
        case LevelCollectType::Blanket:
            if (OnBoard<CatBox>() || now < State().snowEndTime || State().glassPending > 0) return true;
            break;
        case LevelCollectType::FlowerFloor:
            if (IsNeedCollect(LevelCollectType::FlowerPot, isIncludeWillCollect) || OnBoard<FlowerPot>() ||
                now < State().leafEndTime)
                return true;
            break;
        case LevelCollectType::Cloud:
            if (IsNeedCollect(LevelCollectType::CloudSpawn, isIncludeWillCollect) || OnBoard<CottonCandyMaker>() ||
                now < State().cottonCandyTime)
                return true;
            break;
        default:
            break;
    }
    return GetNeedCollectCount(collectType, isIncludeWillCollect) > 0;
}

void LevelTargetMgr::AddWillCollectCount(LevelCollectType collectType) {
    LevelTargetState& s = State();
    s.willCollectDic[collectType] = CountOf(s.willCollectDic, collectType) + 1;
    // The last teddy is on its way: the teddy boxes finish before it lands.
    if (collectType == LevelCollectType::Shoe && IsCollectFinishJustRight(collectType))
        if (LevelLogic* logic = LevelLogic::Instance())
            logic->After(kTeddyFinishDelay, [] {
                if (LevelLogic* running = LevelLogic::Instance()) running->ClearAllShoeBoxSprites();
            });
}

void LevelTargetMgr::AddAlreadyCollectCount(LevelCollectType collectType) {
    LevelTargetState& s = State();
    s.alreadyCollectDic[collectType] = CountOf(s.alreadyCollectDic, collectType) + 1;
    // A piece no plane reserved takes a reservation all the same: the count may go below nothing.
    if (int* will = s.willCollectDic.Find(collectType)) --*will;
    if (collectType == LevelCollectType::Shoe && GetNeedCollectCount(collectType, false) == 0)
        if (LevelLogic* logic = LevelLogic::Instance()) logic->ClearAllShoeBoxSprites();
    if (!s.isHadLoadInter && IsAllLevelTargetFinish(false)) {
        s.isHadLoadInter = true;
        ADMgr::LoadITRV();
    }
}

void LevelTargetMgr::ReduceAlreadyCollectCount(LevelCollectType collectType) {
    LevelTargetState& s = State();
    int* have = s.alreadyCollectDic.Find(collectType);
    if (!have || *have < 1) return;
    --*have;
    if (int* will = s.willCollectDic.Find(collectType)) --*will;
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

float& LevelTargetMgr::SnowManWillCreatSnowEndTime() { return State().snowEndTime; }
int& LevelTargetMgr::SnowManGlassPending() { return State().glassPending; }

int LevelTargetUI::GetLevelTargetIndex(LevelCollectType collectType) {
    const LevelConfig* level = RunningLevel();
    if (!level || collectType == LevelCollectType::None) return -1;
    // A coin level's one slot is its coin counter.
    if (level->levelDifficultyType == LevelDifficultyType::Coin) return collectType == LevelCollectType::Coin ? 0 : -1;
    // The goal bar leaves out goals of no target type and closes up behind them, so a slot counts only the goals
    // that it shows.
    int slot = 0;
    for (const auto& goal : level->levelTargetConfig->levelTargetList) {
        if (!goal || goal->targetType == LevelTargetType::None) continue;
        if (goal->collectType == collectType) return slot;
        ++slot;
    }
    return -1;
}

bool LevelTargetUI::IsNeedTopAimTips(LevelCollectType collectType, std::string& voId) {
    // The element whose picture stands for the goal in an aim hint, as the goal's kind says.
    if (const BoardKind* kind = BoardKinds::PictureOfGoal(collectType)) {
        voId = kind->goalPicture;
        return true;
    }
    voId.clear();
    return false;
}

bool LevelTargetUI::IsNeedFlyTopUI(LevelCollectType collectType, bool isFlyToCollectTarget) {
    // A video may show pink jewels flying to their goal like the goal pieces do.
    if (collectType == LevelCollectType::JewelPink && DebugMgr::IsDevMode() && VideoMakeData::Instance().flyPurpleJewel)
        isFlyToCollectTarget = true;
    const LevelConfig* level = RunningLevel();
    return level && isFlyToCollectTarget && level->levelTargetConfig->containLevelCollectType(collectType);
}

}  // namespace vr
