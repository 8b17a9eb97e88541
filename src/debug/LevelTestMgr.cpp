#include "debug/LevelTestMgr.h"

#include "app/ConfigMgr.h"
#include "app/GameMgr.h"
#include "app/shell/SceneMgr.h"
#include "app/tables/BoardTables.h"
#include "board/grid/MapU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/terrain/ObstructConfig.h"
#include "core/CoreState.h"
#include "core/RandomU.h"
#include "core/ScreenU.h"
#include "core/TimeU.h"
#include "elements/ElementSprite.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/CameraView.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/flow/LevelSceneUI.h"
#include "play/match/MatchDetector.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace vr {

VR_REGISTER_COMPONENT(LevelTestMgr)

namespace {

// The play pauses this long once the board first takes input, and again after a level has ended.
constexpr float kFirstInputDelay = 0.1f;
constexpr float kNextPlayDelay = 1.5f;
// Moves left at which the level is given more, and how many.
constexpr int kStepsLow = 99;
constexpr int kStepsAdded = 10'000;
// A level over with no result and a board that has not changed for this long is reported, again every as long.
constexpr float kStuckSeconds = 10;
// Pieces still finishing a move hold a swipe this long on every fifth move.
constexpr float kIdleWait = 0.3f;
constexpr int kIdleEvery = 5;
constexpr int kCells = 99;

struct Held {
    Ref<LevelTestMgr> instance;
};
Held& Slot() { return CoreState::Current().Store<Held>(); }

FrameClock* GameClock() {
    Engine* engine = CoreState::Current().GetEngine();
    return engine ? &engine->GetWorld().Clock() : nullptr;
}

// One tile's width or height to a side, or nowhere: a fifth of random swipes move nowhere.
glm::vec3 RandomDirection() {
    const int32_t r = RandomU::RandomInt(9'999);
    const float x = ScreenU::PadScaledTileSizeX(), y = ScreenU::PadScaledTileSizeY();
    if (r < 2'000) return {-x, 0, 0};
    if (r < 4'000) return {x, 0, 0};
    if (r < 6'000) return {0, -y, 0};
    if (r < 8'000) return {0, y, 0};
    return {0, 0, 0};
}

// A special that a swipe can move: swappable, on a cell under no sky, cover or surround, and not locked.
bool IsMovable(const ElementSprite& special) {
    const Tile* tile = TileMgr::GetTile(special.tileIndex);
    return special.Excel_IsExchangeable() && !TileMgr::IsSCS(special.tileIndex) && tile &&
           !tile->IsStatus_Locked_Or_Skyed();
}

// What the level's end waits for, beside the report of a level over and unsettled: the board's play, the goals in
// flight and the specials and collections still going off.
void LogWhatHoldsTheEnd(LevelLogic& logic) {
    Log::Info(
        "level tester: the level is over ({}) with {} moves left; board hidden {}, repairing {}, goals flying {}, "
        "specials going off {}, collections flying {}, a special just fired {}, ending {}",
        EnumName(logic.overType), LevelSceneMgr::getRemainStep_IncludeExtra(), logic.isChessHided,
        logic.IsRepairingMap(), logic.movingGoals, GameMgr::totalActivatingpecialDestroySCount(),
        GameMgr::AnimCollectingCount(), GameMgr::IsJustActiveSpecial(), logic.isCheckingToEndGame);
}

}  // namespace

bool LevelTestMgr::IsInstanced() {
    LevelTestMgr* tester = Slot().instance.Get();
    return tester && !tester->Destroying();
}

LevelTestMgr* LevelTestMgr::Instance() {
    if (IsInstanced()) return Slot().instance.Get();
    Engine* engine = CoreState::Current().GetEngine();
    if (!engine) return nullptr;
    World& world = engine->GetWorld();
    Node& node = world.CreateNode("LevelTestMgr", &world.PersistentRoot());
    Slot().instance = Ref<LevelTestMgr>(&node.Add<LevelTestMgr>());
    return Slot().instance.Get();
}

void LevelTestMgr::Dispose() {
    if (!IsInstanced()) return;
    if (FrameClock* clock = GameClock()) clock->timeScale = 1;
    LevelTestMgr* tester = Slot().instance.Get();
    tester->GetWorld().Destroy(tester->GetNode());
    Slot().instance = {};
}

void LevelTestMgr::TakeBackSteps() {
    if (!IsInstanced()) return;
    LevelTestMgr* tester = Slot().instance.Get();
    int& extra = LevelSceneMgr::extraStep();
    extra -= std::min(tester->stepsAdded, extra);
    tester->stepsAdded = 0;
    if (LevelSceneUI* screen = LevelSceneUI::Instance())
        screen->UpdateStep_Change(LevelSceneMgr::getRemainStep_IncludeExtra());
}

void LevelTestMgr::SetInputDuration(float minDuration, float maxDuration) {
    minInputDuration = minDuration;
    maxInputDuration = maxDuration;
    GenNextDuration();
}

void LevelTestMgr::GenNextDuration() { optCoolTime = RandomU::RandomFloat(minInputDuration, maxInputDuration); }

void LevelTestMgr::SetSpeed(int32_t value) {
    if (value < 0) return;
    speed = value;
    if (FrameClock* clock = GameClock()) clock->timeScale = static_cast<float>(value);
}

void LevelTestMgr::ResetOnStartNewGame() {
    hadWaitFor1Second = false;
    usedStepWhenStart = 0;
    tempOverTime = 0;
    optCoolTime = 0;
    currentUsedStep = 0;
}

int32_t LevelTestMgr::GetNextLevelId(int32_t fromlv) const {
    if (!onlyTestNewElementLevel) return fromlv + 1;
    int32_t next = kNoLevel;
    for (const auto& [key, row] : ElementGuideExcel::Instance().items)
        if (row && row->LV > fromlv) next = std::min(next, row->LV);
    return next;
}

void LevelTestMgr::StartTest_WithLevelId(int32_t levelId) {
    currentLevelId = levelId;
    GameMgr::unlockedNextLevelId() = false;
    LevelSceneMgr::activatePlaneCount() = 0;
    LevelSceneMgr::activateBombCount() = 0;
    hadWaitFor1Second = false;
    usedStepWhenStart = 0;
    tempOverTime = 0;
    currentUsedStep = 0;
    GenNextDuration();
    GameMgr::SetLastSelectLevelId(levelId);
    if (SceneMgr* scenes = SceneMgr::Instance()) scenes->LoadScene(SceneType::LevelScene);
}

void LevelTestMgr::SetNextLevel() { StartRoutine(NextLevelRoutine()); }

Routine LevelTestMgr::NextLevelRoutine() {
    int32_t candidate = GetNextLevelId(currentLevelId);
    if (candidate > kLastLevel || candidate > endLevelId) {
        Log::Info("测试结束");
        co_return;
    }
    // The answer of the request under way: unset while it is pending, null for a level that does not exist.
    auto answer = std::make_shared<std::optional<std::shared_ptr<LevelConfig>>>();
    bool pending = false;
    while (true) {
        if (answer->has_value()) {
            if (**answer) {
                currentPlayCount = 1;
                StartTest_WithLevelId(candidate);
                co_return;
            }
            Log::Error("关卡配置不存在：{0}", candidate);
            candidate = GetNextLevelId(candidate);
            answer->reset();
            pending = false;
        }
        if (!pending) {
            if (candidate > endLevelId) {
                Log::Info("测试结束");
                co_return;
            }
            pending = true;
            std::weak_ptr<std::optional<std::shared_ptr<LevelConfig>>> slot = answer;
            ConfigMgr::Instance().GetLevelConfig(
                candidate,
                [slot](std::shared_ptr<LevelConfig> level) {
                    if (auto held = slot.lock()) *held = std::move(level);
                },
                true);
            continue;  // a cached level answers inside the call
        }
        co_await NextFrame();
    }
}

void LevelTestMgr::Update(float dt) {
    if (!isFuncOpen) return;
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic || !logic->isPlayable()) {
        hadWaitFor1Second = false;
        return;
    }
    const float now = TimeU::GameSeconds();
    if (!hadWaitFor1Second) {
        hadWaitFor1Second = true;
        usedStepWhenStart = LevelSceneMgr::usedStep();
        inputableT = now + kFirstInputDelay;
        stepsAdded = 0;
    }
    if (now < inputableT) return;
    // A coin level ends when its moves run out, so it keeps those it has; any other is given more while it is
    // played, to end by its goals. A level over needs none: its bonus pays for the moves left.
    const bool coinLevel = logic->levelConfig && logic->levelConfig->levelDifficultyType == LevelDifficultyType::Coin;
    if (!coinLevel && logic->gameStatus() == LevelGameStatus::Start &&
        LevelSceneMgr::getRemainStep_IncludeExtra() <= kStepsLow) {
        LevelSceneMgr::extraStep() += kStepsAdded;
        stepsAdded += kStepsAdded;
    }
    if (logic->gameStatus() == LevelGameStatus::Over) {
        if (logic->gameEnd) {
            if (!tempLevelChanged) {
                tempLevelChanged = true;
                EndOfPlay();
            }
            tempOverTime = 0;
            return;
        }
        // A board still cascading is on its way to the result, however long the cascade: the wait counts from its
        // last change, so that only a board that stands still and busy is reported.
        if (TileMgr::Revision() != overBoardRevision) {
            overBoardRevision = TileMgr::Revision();
            tempOverTime = 0;
        }
        tempOverTime += dt;
        if (tempOverTime > kStuckSeconds) {
            LogWhatHoldsTheEnd(*logic);
            Log::Error("自动化测试 游戏切换到Over状态又{0}s后仍未结算", static_cast<int>(tempOverTime));
            tempOverTime = 0;
        }
        return;
    }
    if (logic->gameStatus() == LevelGameStatus::Start) {
        InputStep(dt);
        tempLevelChanged = false;
    }
}

void LevelTestMgr::EndOfPlay() {
    Log::Info("测试: 通过关卡:{0} 消耗步数:{1}", currentLevelId, LevelSceneMgr::usedStep());
    inputableT = TimeU::GameSeconds() + kNextPlayDelay;
    // The play under way is counted already: a level is played eachLevelPlayCount times, and once for 1 or less.
    if (currentPlayCount < eachLevelPlayCount) {
        ++currentPlayCount;
        StartTest_WithLevelId(currentLevelId);
        return;
    }
    switch (mode) {
        case LevelTestMode::Random:
            currentPlayCount = 1;
            StartTest_WithLevelId(RandomLevel());
            return;
        case LevelTestMode::Loop:
            if (GetNextLevelId(currentLevelId) <= endLevelId) {
                SetNextLevel();
                return;
            }
            currentPlayCount = 1;
            StartTest_WithLevelId(startLevelId);
            return;
        default:
            SetNextLevel();
    }
}

int32_t LevelTestMgr::RandomLevel() const {
    // A range written the wrong way round (the panel's inputs are typed freely) plays its first level, as the panel
    // starts it: there is no level between its ends to draw.
    if (endLevelId < startLevelId) return startLevelId;
    return RandomU::RandomInt(startLevelId, endLevelId);
}

void LevelTestMgr::InputStep(float dt) {
    optCD += dt;
    if (optCD < optCoolTime) return;
    const LevelLogic* logic = LevelLogic::Instance();
    if (logic->IsHaveElement_WaitRoundFinishToChangeState() && LevelSceneMgr::usedStep() % kIdleEvery == 0) {
        if (logic->IsRepairingMap() || GameMgr::IsJustActiveSpecial()) return;
        alreadyIdleTime += dt;
        if (alreadyIdleTime < kIdleWait) return;
    }
    optCD = 0;
    alreadyIdleTime = 0;
    GenNextDuration();
    if (usefulMatch)
        UsefulSwipe();
    else
        RandomSwipe();
}

void LevelTestMgr::RandomSwipe() {
    const int32_t cell = RandomU::RandomInt(kCells - 1);
    glm::vec3 from = MapU::GetTilePosition(TileU::GetIndex(cell));
    if (glm::dot(from, from) < 1e-10f) from = {ScreenU::PadScaledTileSizeX() / 2, 0, 0};
    Swipe(from, from + RandomDirection());
}

void LevelTestMgr::UsefulSwipe() {
    LevelLogic* logic = LevelLogic::Instance();
    std::vector<ElementSprite*> specials;
    for (const Ref<ElementSprite>& held : logic->specialElementSprites)
        if (ElementSprite* special = held.Get(); special && IsMovable(*special)) specials.push_back(special);
    std::vector<std::pair<ElementSprite*, ElementSprite*>> pairs;
    std::set<std::pair<const ElementSprite*, const ElementSprite*>> seen;
    for (ElementSprite* a : specials)
        for (ElementSprite* b : specials) {
            if (a == b || std::abs(a->Row() - b->Row()) + std::abs(a->Col() - b->Col()) != 1) continue;
            if (WoodObstructU::CheckObstructBetweenTwoIndex(a->tileIndex, b->tileIndex)) continue;
            if (!seen.emplace(a, b).second) {
                Log::Error("level test: the special pair at tile {} ({}) was met twice", a->tileIndex,
                           a->GetNode().Name());
                continue;
            }
            pairs.emplace_back(a, b);
        }
    if (!pairs.empty()) {
        const auto& [a, b] = pairs[RandomU::RandomInt(static_cast<int32_t>(pairs.size()) - 1)];
        Swipe(MapU::GetTilePosition(a->tileIndex), MapU::GetTilePosition(b->tileIndex));
        return;
    }
    auto& matches = logic->GetAllExchangedMatchable();
    if (!matches.empty()) {
        const MatchInfo& match = *matches[RandomU::RandomInt(static_cast<int32_t>(matches.size()) - 1)];
        if (const ElementSprite* piece = match.moveTile.Get()) {
            const glm::vec3 from = MapU::GetTilePosition(piece->tileIndex);
            const float x = ScreenU::PadScaledTileSizeX(), y = ScreenU::PadScaledTileSizeY();
            glm::vec3 step{0, 0, 0};
            if (match.moveX < piece->Col())
                step = {-x, 0, 0};
            else if (match.moveX > piece->Col())
                step = {x, 0, 0};
            else if (match.moveY < piece->Row())  // row 0 is the top row
                step = {0, y, 0};
            else if (match.moveY > piece->Row())
                step = {0, -y, 0};
            Swipe(from, from + step);
            return;
        }
    }
    if (!specials.empty()) {
        const ElementSprite* special = specials[RandomU::RandomInt(static_cast<int32_t>(specials.size()) - 1)];
        const glm::vec3 from = MapU::GetTilePosition(special->tileIndex);
        Swipe(from, from + RandomDirection());
        return;
    }
    RandomSwipe();
}

void LevelTestMgr::Swipe(glm::vec3 from, glm::vec3 to) {
    LevelLogic* logic = LevelLogic::Instance();
    Engine* engine = CoreState::Current().GetEngine();
    CameraView* camera = logic ? logic->boardCamera.Get() : nullptr;
    if (!camera || !engine) return;
    ++currentUsedStep;
    logic->ClearAllTips();
    const glm::vec2 a = camera->WorldToScreen(glm::vec2(from), engine->ScreenSize());
    const glm::vec2 b = camera->WorldToScreen(glm::vec2(to), engine->ScreenSize());
    logic->mouseButtonDown = true;
    logic->mouseButtonUp = false;
    logic->TouchAtPosition(a.x, a.y);
    logic->mouseButtonDown = false;
    logic->TouchAtPosition(b.x, b.y);
    logic->mouseButtonUp = true;
    logic->TouchAtPosition(b.x, b.y);
    logic->mouseButtonUp = false;
}

}  // namespace vr
