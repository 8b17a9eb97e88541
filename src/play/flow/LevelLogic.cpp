#include "play/flow/LevelLogic.h"

#include "app/AudioMgr.h"
#include "app/ConfigMgr.h"
#include "app/GameMgr.h"
#include "app/modules/ModuleMgr.h"
#include "app/modules/StatisData.h"
#include "app/player/PlayerData.h"
#include "app/save/PrefsDB.h"
#include "app/shell/SceneMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/MeshCombine.h"
#include "board/grid/Tile.h"
#include "board/grid/TileBg.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/level/LevelRecords.h"
#include "board/level/LevelStepLimit.h"
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "core/CoroutineU.h"
#include "core/GameDeadline.h"
#include "core/ObserverMgr.h"
#include "core/QMC.h"
#include "core/TimeU.h"
#include "core/WaitForSecondsU.h"
#include "debug/DebugMgr.h"
#include "elements/main/FlexSprite.h"
#include "engine/Engine.h"
#include "engine/assets/Templates.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/CameraView.h"
#include "engine/scene/DelayedCalls.h"
#include "main/guide/GuideMgr.h"
#include "meta/daily/StageRewardLogic.h"
#include "meta/events/BattlePassLogic.h"
#include "play/WinningStreakLogic.h"
#include "play/flow/LevelBoosterButton.h"
#include "play/flow/LevelLogicU.h"
#include "play/flow/LevelScene.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/flow/LevelSceneUI.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"
#include "play/pools/TilePool.h"
#include "play/specials/GameItemU.h"
#include "services/ABMgr.h"
#include "services/EventLogData.h"
#include "services/EventMgr.h"
#include "services/OnlineStepMgr.h"
#include "ui/AlertMgr.h"
#include "ui/tween/UIEnableMove.h"

namespace vr {

VR_REGISTER_COMPONENT(LevelLogic)
namespace {

struct LevelLogicState {
    bool isNeedCheckMatch = false;
    float checkMatchDelayTime = 0;
    float checkMatchCDTime = 0;
    float waitCalmTime = 0;
    bool mapChanged = false;
    bool UsePreLoadRes = true;
    bool InitByFrame = true;
    int Id666 = 0;
};

// The board stays busy this long after any change.
constexpr float kCalmSeconds = 0.5f;
// The end-of-level check waits this long after the board settles.
constexpr float kEndCheckDelay = 0.1f;
// Pending match checks run at most this often.
constexpr float kMatchCheckCooldown = 0.02f;
// The neon lights look at their colours this long after a move.
constexpr float kNeonLightDelay = 0.45f;

// The entries of the first hundred levels, and of every fifth after them, are counted for the newcomer funnel.
constexpr int32_t kNewbieEntryLevels = 100;
constexpr int32_t kNewbieEntryStep = 5;

LevelLogicState& State() { return CoreState::Current().Store<LevelLogicState>(); }

// A level is entered: the play counts and the entry events, against the player's highest level.
void RecordLevelEntry(int32_t levelId) {
    StatisData& statis = StatisData::Instance();
    ++statis.totalLevelPlayCount;
    ++statis.todayLevelPlayCount;
    statis.SaveData();
    const std::string highest = std::to_string(PlayerData::Instance().MaxUnlockLevelId());
    EventMgr::FibEvent("LevelStart", "total", highest);
    EventMgr::FibEvent("LevelNormal8", "start", highest);
    const int32_t group = ABMgr::GetLevelTest_01Group_ForEvent();
    if (group == 0) EventMgr::FibEvent("QM_LevelAB_Normal3_A", "start", highest);
    if (group == 1) EventMgr::FibEvent("QM_LevelAB_Normal3_B", "start", highest);
    if (levelId > kNewbieEntryLevels && levelId % kNewbieEntryStep != 0) return;
    EventLogData& log = EventLogData::Instance();
    if (levelId <= log.lastNewbieEnterLevelId) return;
    log.lastNewbieEnterLevelId = levelId;
    log.SaveData();
    EventMgr::FibEvent("NewbieRecord6", "total", "EnterLevel" + std::to_string(levelId));
}

// The main-layer kind a piece counts as; elements of other layers have none.
FlexElementType CountedKind(const ElementSprite& elementSprite) {
    if (!elementSprite.Kind().IsA(FlexSprite::StaticKind())) return FlexElementType::None;
    return static_cast<const FlexSprite&>(elementSprite).flexType;
}

}  // namespace

bool& LevelLogic::isNeedCheckMatch() { return State().isNeedCheckMatch; }
float& LevelLogic::checkMatchDelayTime() { return State().checkMatchDelayTime; }
float& LevelLogic::checkMatchCDTime() { return State().checkMatchCDTime; }
float& LevelLogic::waitCalmTime() { return State().waitCalmTime; }
bool& LevelLogic::mapChanged() { return State().mapChanged; }
bool& LevelLogic::UsePreLoadRes() { return State().UsePreLoadRes; }
bool& LevelLogic::InitByFrame() { return State().InitByFrame; }
int& LevelLogic::Id666() { return State().Id666; }

namespace {

// Once the map is built the level screen's board panel slides in, and the level begins when it has arrived.
std::function<void()> AwaitBoardPanel() {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic || !logic->isMapReady) return {};
    return [level = Ref<LevelLogic>(logic)] {
        if (LevelLogic* live = level.Get()) live->isbigChessBoardReady = true;
    };
}

}  // namespace

VR_ANSWER(UIEnableMove::levelAwaitingPanel, &AwaitBoardPanel)

Node* LevelLogic::SceneNode(std::string_view name) const {
    const Node* scene = GetNode().Parent() ? GetNode().Parent() : &GetNode();
    return scene->Find(name);
}

void LevelLogic::Awake() {
    CoreState::Current().Store<LevelLogicSlot>().instance = this;
    Id666() = 1;
    // Play pauses many times a second: its waits come from one table for as long as the level runs.
    WaitForSecondsU::Init();
}

void LevelLogic::Start() {
    Super::Start();
    // A controller made outside the level scene (the driver's board preview) is given its level and builds nothing.
    SceneMgr* scenes = SceneMgr::Instance();
    if (!scenes || !scenes->IsInLevelScene()) return;
    if (Node* camera = SceneNode("Camera")) boardCamera = camera->Get<CameraView>();
    GameMgr::RecordItemNumber();
    BattlePassLogic::Instance().ResetBattlePassActivity(true);
    StageRewardLogic::Instance().CheckStatus();
    // The streak's boosters are read before the level entry sets the streak aside until the level is won.
    WinningStreakLogic::Instance().SetWinningStreakRewards();
    ModuleMgr::EntryInNewLevel();
    const int32_t levelId = GameMgr::LastSelectLevelId();
    ConfigMgr::Instance().GetLevelConfig(levelId, [this, levelId](std::shared_ptr<LevelConfig> config) {
        LevelLogic* logic = Instance();
        if (logic != this) return;
        levelConfig = std::move(config);
        if (levelConfig) return ApplyOnlineSteps(*levelConfig);
        Log::Error("关卡进入失败: {} ,没有预加载?或者关卡配置确实不存在.", levelId);
        isMapReady = true;
        if (SceneMgr* scenes = SceneMgr::Instance()) scenes->LoadScene(SceneType::MainScene);
    });
    if (!levelConfig) return;
    levelConfig->levelTargetConfig->ResetAllCollectTypeCount();
    // A new element is introduced on the newest level only; its guide holds the board and the start boosters.
    isHaveNewElement = LevelScene::NewElementGuide(levelId).has_value();
    isCloseNewElementGuide = false;
    isFailedOnce = false;
    isChessHided = false;
    // The stage-reward activity counts what this level clears and makes.
    GameMgr::clearRedJewelCountInOneLevel() = 0;
    GameMgr::generatePlaneCountInOneLevel() = 0;
    targetTipsDuration = QMC::kTargetTips;
    targetTipsCount = QMC::kTargetNumber;
    MatchTipsDuration = QMC::kOperateTips;
    if (TilePool* pools = TilePool::Instance()) pools->Init();
    if (EffectPool* effects = EffectPool::Instance()) effects->Init();
    enableTips = PrefsDB::IsTipOn();
    RecordLevelEntry(levelId);
    // The level screen frames the board, so it starts the build once it has laid itself out.
    AlertMgr* alerts = AlertMgr::Instance();
    if (!alerts) {
        CreateLevelMap();
        return;
    }
    alerts->ShowAlert_Canvas(std::string(AlertMgr::kLevelSceneUI), CanvasType::SceneLevelUI, AlertOpenAnim::None,
                             AlertDim::None);
    StartRoutine(BuildWithoutScreen());
}

Routine LevelLogic::BuildWithoutScreen() {
    for (int frame = 0; frame < kScreenWaitFrames && !isMapCreated; ++frame) co_await NextFrame();
    if (isMapCreated) co_return;
    Log::Error("LevelLogic: the level screen did not open; the board is built without it");
    CreateLevelMap();
}

void LevelLogic::ApplyOnlineSteps(LevelConfig& level) {
    // The layout is cached for the app's life: its moves are the file's and this run's change, however often played.
    const int fileSteps = level.stepLimit - level.onlineStepChange;
    int change = OnlineStepMgr::GetOnlineStep(level.levelId);
    if (change != 0 && (fileSteps + change < kMinStepLimit || fileSteps + change > kMaxStepLimit)) {
        Log::Error(
            "LevelLogic: the online configuration's step change {} would give level {} {} moves; it keeps the "
            "{} of its file",
            change, level.levelId, fileSteps + change, fileSteps);
        change = 0;
    }
    level.stepLimit = fileSteps + change;
    level.onlineStepChange = change;
}

void LevelLogic::PlayBGM() {
    if (GameMgr::isLaunchProgressFinish()) AudioMgrU::PlayBGM_InLevelScene();
}

void LevelLogic::gameStatus(LevelGameStatus value) {
    _gameStatus = value;
    Log::Info("SetGameState:{}", EnumName(value));
}

bool LevelLogic::isPlayable() const {
    if (!isbigChessBoardReady || !isMapReady || !isMapPosReady) return false;
    return !levelConfig || LevelSceneMgr::usedStep() < levelConfig->useStartPropsRoundNumber || isGameStartItemReady;
}

void LevelLogic::OnDestroy() {
    if (Instance() == this) CoreState::Current().Store<LevelLogicSlot>().instance = nullptr;
    WaitForSecondsU::Dispose();
    CoroutineU::Dispose();
    TileMgr::Destroy();
    if (meshCombine) meshCombine->Reset();
    Super::OnDestroy();
}

void LevelLogic::Update(float) {
    if (!isMapCreated || !isMapReady || !isMapPosReady || !levelConfig || isChessHided) return;
    mapChanged() = false;
    passTime = TimeU::GameSeconds();
    ++frameCount_;

    bool busy = CheckGenAndMove();
    if (busy) IsRepairingMap(true);
    if (!busy && IsRepairingMap()) IsRepairingMap(false);

    if (isNeedCheckMatch() && DeadlineCome(passTime, checkMatchDelayTime()) &&
        DeadlineCome(passTime, checkMatchCDTime())) {
        checkMatchCDTime() = passTime + kMatchCheckCooldown;
        busy = true;
        IsRepairingMap(true);
        CheckMatchAndClear(true, false, false);
        CheckPenguin();
        CheckGhost();
    }
    if (IsBoardBusyAfterChecks(busy)) {
        busy = true;
        IsRepairingMap(true);
    }
    if constexpr (DebugMgr::IsDevMode()) {
        for (auto& tile : TileMgr::TileList())
            if (tile) tile->UpdateDebug();
        DebugGameState(busy);
    }

    if (gameStatus() != LevelGameStatus::Start) {
        RunEndChecks(busy);
        if (gameStatus() != LevelGameStatus::Start) return;
    }
    if (!busy) {
        if (lastProcRoundRefreshLogicUsedStepCount >= LevelSceneMgr::usedStep()) settledSinceRoundRefresh = true;
        RunSettledChecks();
        if (!ConveyorIsMoving) CheckSpecialGuides();
        if (gameStatus() != LevelGameStatus::Start) return;
    }
    HandInput();
    if (frameCount_ % 2 == 1) return;
    RoundRefreshLogic();
    if (CheckTip())
        RefreshAllTips();
    else
        ClearAllTips();
}

bool LevelLogic::IsBoardBusyAfterChecks(bool busy) const {
    if (GameMgr::IsJustActiveSpecial() || GameMgr::totalActivatingpecialDestroySCount() >= 1 ||
        GameMgr::AnimCollectingCount() >= 1)
        return true;
    return !busy && !DeadlineCome(passTime, waitCalmTime());
}

void LevelLogic::RunEndChecks(bool busy) {
    if (busy || movingGoals != 0) return;
    if (DeadlineCome(passTime, checkEndGameDelayTime) && !isCheckingToEndGame) gameEnd = LevelLogicU::CheckToEndGame();
    if (isNormalAwardTimeEnd && !isFinalAwardTimeEnd) {
        isCheckingToFinalEndGame = false;
        LevelLogicU::FinalCheckToEndGame();
    }
}

bool LevelLogic::IsNewElementGuide() const {
    return isHaveNewElement && GuideMgr::IsGuideEnable() && !isCloseNewElementGuide;
}

void LevelLogic::RunSettledChecks() {
    dropElements.clear();
    // Once a settle: while the new element's guide points at the board its pieces stay where they are.
    if (hadCheckMapCanExchangeAfterOpt) return;
    hadCheckMapCanExchangeAfterOpt = true;
    if (IsNewElementGuide()) return;
    if (!IsHaveExchageToMatch() && !IsHaveSpecialElement_ToDoubleClick() && !IsHaveSpecialElement_ToCombine() &&
        IsHasAnyCanMoveFiveColorElement())
        RegenerateLevel();
}

void LevelLogic::HandInput() {
    if (_isUsingBooster) {
        if (LevelBoosterButton* button = currentSelectBoosterBtn.Get())
            GameItemU::UseGameItem(*button);
        else
            IsUsingBooster(false);
        return;
    }
    if (!isPlayable() || isShowNewElement) return;
    Engine* engine = CoreState::Current().GetEngine();
    if (!engine) return;
    const Input& input = engine->GetInput();
    mouseButtonDown = input.PointerDownThisFrame();
    mouseButtonUp = false;
    for (const PointerEvent& event : input.Pointers())
        if (event.pointer == 0 && event.phase == PointerPhase::Up) mouseButtonUp = true;
    if (input.PointerHeld()) ClearAllTips();
    const glm::vec2 at = input.LastPointerPosition();
    TouchAtPosition(at.x, at.y);
}

// The frame's first change sets the calm time; the later ones of the same frame find the mark (which the level loop
// clears as each frame begins) and leave it.
void LevelLogic::SetMapChanged() {
    if (mapChanged()) return;
    mapChanged() = true;
    waitCalmTime() = TimeU::GameSeconds() + kCalmSeconds;
}

void LevelLogic::IsRepairingMap(bool value) {
    if (_isRepairingMap == value) return;
    _isRepairingMap = value;
    if (value)
        hadCheckMapCanExchangeAfterOpt = false;
    else
        checkEndGameDelayTime = TimeU::GameSeconds() + kEndCheckDelay;
}

void LevelLogic::PerformCostStep() {
    ClearAllTips();
    LevelSceneMgr::CostStep(1);
    const int left = LevelSceneMgr::getRemainStep_IncludeExtra();
    const bool startItemsWait =
        !LevelSceneMgr::usingGameStartItemIds().empty() || !LevelSceneMgr::winningStreakRewards().empty();
    if (levelConfig && LevelSceneMgr::usedStep() >= levelConfig->useStartPropsRoundNumber && startItemsWait) {
        if (UseStartBoosterCoroutine) StopRoutine(UseStartBoosterCoroutine);
        UseStartBoosterCoroutine = StartRoutine(GameItemU::UseStartItem());
    }
    if (left == 0) {
        gameStatus(LevelGameStatus::Over);
        if (levelConfig && levelConfig->levelDifficultyType == LevelDifficultyType::Coin)
            overType = LevelGameOverType::Success;
        UpdateHandleInput();
    }
    ObserverMgr::Notify_WithArray("MoveNextStep");
    if (LevelSceneUI* screen = LevelSceneUI::Instance()) screen->UpdateStep_Change(left);
}

void LevelLogic::OperateAftPerformCostLife() {
    After(kNeonLightDelay, [this] { CheckAllNeonLightToChangeColor(); });
}

void LevelLogic::CountControl_Add(const ElementSprite& elementSprite) {
    FlexElementType kind = CountedKind(elementSprite);
    for (auto& counter : countControlCounterList) {
        if (!counter.CheckHasType(kind)) continue;
        ++counter.nowExistCount;
        ++counter.totalGenCount;
        return;
    }
}

void LevelLogic::CountControl_Sub(const ElementSprite& elementSprite) {
    FlexElementType kind = CountedKind(elementSprite);
    for (auto& counter : countControlCounterList) {
        if (!counter.CheckHasType(kind)) continue;
        --counter.nowExistCount;
        return;
    }
}

}  // namespace vr
