// The board build: one routine that resumes frame by frame behind the loading screen. It starts the level's
// counters, waits for and warms the pools, lays the grid, the background, the terrain and every layer, fills the
// main layer so that nothing is matched yet, places the multi-cell obstacles, and then says the board is ready,
// places it and hands over to the level-start boosters.
#include "app/AudioMgr.h"
#include "app/DeviceU.h"
#include "app/player/PlayerData.h"
#include "app/shell/SceneMgr.h"
#include "app/text/TextU.h"
#include "board/grid/GroundU.h"
#include "board/grid/LevelMapU.h"
#include "board/grid/MapU.h"
#include "board/grid/MeshCombine.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/level/LevelConfigU.h"
#include "board/terrain/MagicBox.h"
#include "core/BoardFit.h"
#include "core/CollectionPool.h"
#include "core/CoreState.h"
#include "core/CountU.h"
#include "core/ObjectPool.h"
#include "core/ObserverMgr.h"
#include "core/QMC.h"
#include "core/ScreenU.h"
#include "core/TimeU.h"
#include "debug/DebugMgr.h"
#include "debug/VideoMakeData.h"
#include "elements/ElementSpliceU.h"
#include "elements/ElementSprite.h"
#include "elements/layers/Carpet.h"
#include "elements/main/RingBoxU.h"
#include "elements/obstacles/barriers/ShoeBoxU.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/CameraView.h"
#include "engine/scene/Node.h"
#include "main/guide/GuideMgr.h"
#include "meta/events/BattlePassData.h"
#include "play/build/BuildU.h"
#include "play/flow/BombWavesControll.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/flow/LevelSceneUI.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"
#include "play/pools/TilePool.h"
#include "play/specials/GameItemU.h"
#include "play/specials/SpecialColor.h"
#include "play/specials/SpecialPlane.h"
#include "ui/dialogs/Loading_New.h"
#include "ui/tween/LTweenU.h"
#include "ui/tween/RenderOrder.h"
#include "ui/tween/UIEnableMove.h"
#include "ui/widgets/TipU.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace vr {
namespace {

// A main layer that keeps matching is filled again at most this often.
constexpr int kFillAttempts = 1000;
// The background mesh holds the build this many frames at most.
constexpr int kMeshWaitFrames = 100;
// After "Scene_Prepared": the pause before the battle pass's moves, and before the board is placed.
constexpr float kPreparedPause = 0.5f;
constexpr float kBonusStepPause = 0.25f;
constexpr float kBoardShowSoundDelay = 0.35f;
constexpr int kBattlePassBonusSteps = 2;
constexpr std::string_view kEnterSound = "LevelScene/Level_enter_UI_Show_UP";
constexpr std::string_view kBoardShowSound = "LevelScene/SFX_BoardShowUp";
constexpr int kLevelSceneGuide = 2;
// "This level couldn't be opened": the toast of a level whose board cannot be built.
constexpr std::string_view kCannotOpenText = "2003050";

bool IsRandomKind(FlexElementType type) {
    return type == FlexElementType::Jewel_Random || type == FlexElementType::Puzzle_Random;
}

// Puts a piece the fill made onto its cell, where it stands, drawn in order and hidden under a sky.
void Stand(LevelLogic& logic, int tileIndex, ElementSprite* piece) {
    if (piece) {
        piece->UpdateSortingOrder();
        piece->GetNode().SetWorldPosition(MapU::GetTilePosition(tileIndex));
        piece->InitSkyCoverHidden();
    }
    logic.SetElementSprite(tileIndex, piece);
}

// Draws the prize cells: the Yes cells keep theirs, and as many Random cells as the count leaves get one.
void DrawPrizes(const OrderedMap<int, RandomGenType>& plan, int count, OrderedMap<int, RandomGenType>& result) {
    result.Clear();
    std::vector<int> candidates;
    for (const auto& [tile, type] : plan) {
        if (type == RandomGenType::No) {
            result.Set(tile, RandomGenType::No);
        } else if (type == RandomGenType::Yes) {
            result.Set(tile, RandomGenType::Yes);
            --count;
        } else {
            candidates.push_back(tile);
        }
    }
    auto& random = CoreState::Current().SharedRandom();
    while (count > 0 && !candidates.empty()) {
        const auto at = static_cast<size_t>(random.Range(0, static_cast<int32_t>(candidates.size())));
        result.Set(candidates[at], RandomGenType::Yes);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
        --count;
    }
    for (int tile : candidates) result.Set(tile, RandomGenType::Random);
}

void HideLoadingScreen() {
    if (Loading_New* loading = Loading_New::Instance()) loading->HideLoading();
}

void SetCameraSize(CameraView* camera) {
    if (camera) camera->orthographicSize = ScreenU::GetCameraSizeY() * 0.5f;
}

// How far what the board shows reaches from its middle: its cells in use, and the magic boxes beside its edge cells.
// The cells in use are centred (InitMapOffset has run). Each reach is to one side: left, right, down, up.
struct BoardReaches {
    std::vector<BoardFit::Reach> across;
    std::vector<BoardFit::Reach> upDown;
};

BoardReaches ReachesOf(const LevelConfig& level) {
    BoardReaches reaches;
    const int colsInUse = level.mapCol - LevelMapU::GetLeftEmptyCol() - LevelMapU::GetRightEmptyCol();
    reaches.across.push_back({0.5f * QMC::kTileSizeX * static_cast<float>(std::max(colsInUse, 0)), 0.0f});
    reaches.upDown.push_back({0.5f * QMC::kTileSizeY * static_cast<float>(level.GetRealRowCount()), 0.0f});
    const glm::vec3 centring = LevelSceneMgr::emptyRowOrColOffset();
    for (const auto& [cell, direction] : level.magicBoxConfigDic) {
        const std::optional<MagicBoxU::Cover> cover = MagicBoxU::CoverBesideCell(direction);
        if (!cover) continue;
        const glm::vec3 at = MapU::GetTilePosition_Local(cell) + centring;
        reaches.across.push_back({-(at.x + cover->min.x), -cover->gap.x});
        reaches.across.push_back({at.x + cover->max.x, cover->gap.x});
        reaches.upDown.push_back({-(at.y + cover->min.y), -cover->gap.y});
        reaches.upDown.push_back({at.y + cover->max.y, cover->gap.y});
    }
    return reaches;
}

// Half the screen's width in world units, as the board's camera frames it about the board's middle (SetCameraSize),
// less a margin; 0 when the screen is unknown.
float HalfScreenWidth() {
    // A box beside the board keeps this far off the screen's side, in world units (ten design pixels).
    constexpr float kSideMargin = 0.1f;
    Engine* engine = CoreState::Current().GetEngine();
    const glm::ivec2 screen = engine ? engine->ScreenSize() : glm::ivec2(0);
    if (screen.x <= 0 || screen.y <= 0) return 0;
    const float halfHeight = ScreenU::GetCameraSizeY() * 0.5f;
    return halfHeight * static_cast<float>(screen.x) / static_cast<float>(screen.y) - kSideMargin;
}

// A board taller than the room between the level screen's bars (a tall board on a 4:3 tablet) shrinks to it, and
// one whose magic boxes would stand past the screen's sides (boxes beside a full-width board's edge cells) shrinks
// until they stand inside it; one that fits keeps the screen's own scale. The pools scale their pieces as their
// FitPad did at wake.
void FitBoardToRoom(const LevelConfig& level) {
    BoardFit::SetShare(1);
    LevelSceneUI* screen = LevelSceneUI::Instance();
    const float room = screen ? screen->GetBoardRoomHeight() : 0;
    const float scale = ScreenU::GetPadMapScale();
    const BoardReaches reaches = ReachesOf(level);
    // The anchors stand inside the bars (the top one 10 design pixels below its bar): a board may reach this far
    // past them, half at each end, and still clear both bars, as a 10-row board does on a 16:9 phone with a banner.
    constexpr float kClearOverhang = 0.2f;
    const float share = std::min(BoardFit::ShareFor(reaches.upDown, scale, 0.5f * room, 0.5f * kClearOverhang),
                                 BoardFit::ShareFor(reaches.across, scale, HalfScreenWidth()));
    BoardFit::SetShare(share);
    if (BoardFit::Share() < 1)
        Log::Info("the board of {} rows and {} magic boxes shrinks to {:.3f} of its scale to fit the room of {:.2f}",
                  level.GetRealRowCount(), level.magicBoxConfigDic.Size(), BoardFit::Share(), room);
    for (Component* pool :
         {static_cast<Component*>(TilePool::Instance()), static_cast<Component*>(EffectPool::Instance())})
        if (pool) pool->GetNode().SetLocalScale(ScreenU::GetPadMapScale());
}

// The level starts: its tries, records and goals, what the last level left in the specials and the spawn counters,
// and the cameras fitted to the board.
void StartLevel(LevelLogic& logic) {
    PlayerData& player = PlayerData::Instance();
    if (logic.levelConfig->levelId == player.MaxUnlockLevelId())
        player.SetMaxUnlockLevelPlayCount(CountU::Add(player.MaxUnlockLevelPlayCount(), 1));
    LevelSceneMgr::ResetLevelData(logic.levelConfig);
    LevelTargetMgr::ResetLevelData();
    // A level that starts with only a few goal pieces points at them from the start.
    logic.UpdateGoalChanged(false);
    GameItemU::ResetLevel();
    SpecialColor::matchTypes().clear();
    if (DeviceU::IsLowDevice())
        BombWavesControll::HideWaves();
    else
        BombWavesControll::SetWaveState(false);
    // A plane of the last level may have been in the air when it ended: its cell marks go with it.
    SpecialPlane::lockGridDic().Clear();
    logic.levelConfig->ResetDynamicConfig();
    logic.InitCountControlCounter();
    logic.ResetBearBoxGenTypeDynamicDic();
    logic.ResetRingBoxGenTypeDynamicDic();
    logic.InitBaseColorWeights();
    logic.ClearAllTips();
    logic.InitMapOffset();
    // The interface's camera keeps the size its canvases fit (UiCamera): on a screen shorter than the board
    // camera's least height (a 4:3 tablet) a larger one drew the level screen small inside the screen, away from
    // where taps land, and kept the main screen so after the level.
    SetCameraSize(logic.boardCamera.Get());
    FitBoardToRoom(*logic.levelConfig);
}

// A new grid: the last level's lists of cells and pieces emptied, and this level's entrances listed.
void NewGrid(LevelLogic& logic) {
    TileMgr::Init();
    logic.enterIndexList.clear();
    logic.exitIndexList.clear();
    logic.topHatCreateList.Clear();
    logic.specialElementSprites.clear();
    logic.bedsideTableCreateList.Clear();
    logic.neonLightDic.Clear();
    for (const auto& [index, tile] : logic.levelConfig->tileConfigDic)
        if (tile && (tile->tileType == TileType::Enter || tile->tileType == TileType::MagicBox))
            logic.enterIndexList.push_back(index);
}

}  // namespace

// --- The routine ----------------------------------------------------------------------------------------------------

void LevelLogic::CreateLevelMap() {
    if (isMapCreated) return;
    isMapCreated = true;
    StartRoutine(CreateLevelMap_());
}

Routine LevelLogic::CreateLevelMap_() {
    if (!levelConfig) {
        Log::Error("CreateLevelMap: no level to build");
        co_return;
    }
    StartLevel(*this);

    // The pools: wait for what is loading, then warm them for this level.
    TilePool* tilePool = TilePool::Instance();
    EffectPool* effectPool = EffectPool::Instance();
    const auto poolsLoading = [tilePool, effectPool] {
        return (tilePool && !tilePool->IsAllPoolInited()) || (effectPool && !effectPool->IsAllPoolInited());
    };
    if (InitByFrame())
        while (poolsLoading()) co_await NextFrame();
    if (UsePreLoadRes()) {
        co_await PreWarmPool();
        if (isMapBuildFailed) {
            LeaveLevelThatCannotBeBuilt();
            co_return;
        }
    }

    NewGrid(*this);
    if (LevelSceneUI* screen = LevelSceneUI::Instance()) {
        screen->remainStep = LevelSceneMgr::getRemainStep_IncludeExtra();
        screen->UpdateStepCount();
        screen->InitLevelTargetUI();
    }
    for (Component* owner : {static_cast<Component*>(tilePool), static_cast<Component*>(effectPool)})
        if (owner)
            for (ObjectPool* pool : owner->GetNode().GetAllInChildren<ObjectPool>(true)) pool->ReturnAllObject();
    GetNode().SetLocalPosition({0.0f, MapU::GetLevelMapBeautifulOffsetY(), 0.0f});
    co_await NextFrame();
    if (InitByFrame()) co_await NextFrame();

    // The background, then each group of layers, a frame apart while the board is built frame by frame.
    InitTileBg();
    for (int frame = 0; meshCombine && !meshCombine->Ready && frame < kMeshWaitFrames; ++frame) co_await NextFrame();
    if (InitByFrame()) co_await NextFrame();
    InitTile();
    if (InitByFrame()) co_await NextFrame();
    InitGroundType();
    if (InitByFrame()) co_await NextFrame();
    // The sky goes first: a new piece hides itself under its cell's sky.
    InitSkyType();
    initElementSprite();
    if (InitByFrame()) co_await NextFrame();
    InitSurroundType();
    InitCoverType();
    InitAppendType();
    if (InitByFrame()) co_await NextFrame();
    if (!(DebugMgr::IsDevMode() && VideoMakeData::Instance().videoMakeMode)) CheckMapNoMatch();
    if (InitByFrame()) co_await NextFrame();
    InitLargeType();
    ElementSpliceU::RefreshAllKeyCabinet();
    ElementSpliceU::RefreshAllGround();
    ElementSpliceU::RefreshCloud();
    ShoeBoxU::SetBear();
    RingBoxU::SetRing();
    if (InitByFrame()) co_await NextFrame();

    for (int row = 0; row < levelConfig->mapRow; ++row)
        for (int col = 0; col < levelConfig->mapCol; ++col)
            if (Carpet* carpet = GroundU::GetCarpet(TileU::GetIndex(row, col))) carpet->RefreshTile();
    // The board panel slides in and tells the level when it has arrived; a level screen without one is there.
    if (UIEnableMove* panel = _uiEnableMove.Get()) {
        panel->ResetToStart();
        panel->SetEnabled(true);
    } else {
        isbigChessBoardReady = true;
    }
    GuideMgr::CheckGuide(kLevelSceneGuide);
    co_await NextFrame();

    // Ready: the board has a move, or is reshuffled until it has one.
    if (IsHaveExchageToMatch() || IsHaveSpecialElement_ToDoubleClick()) {
        SetMapReady();
        Log::Info("isMapReady");
        HideLoadingScreen();
    } else if (!InitByFrame()) {
        SetMapReady();
        HideLoadingScreen();
    } else if (RegenerateLevel()) {
        Log::Error("没有匹配 重新生成关卡:{}{}", levelConfig->levelId, LevelConfigU::FileNote());
        SetMapReady();
        Log::Info("isMapReady");
        HideLoadingScreen();
    }
    ObserverMgr::Notify("Scene_Prepared");
    AudioMgr::PlaySound(kEnterSound, 1);
    After(kBoardShowSoundDelay, [] { AudioMgr::PlaySound(kBoardShowSound, 1); });
    if (GuideMgr::IsHaveCombineSpecialElementsGuide()) IsHaveSpecialElement_ToCombine();
    co_await Seconds(kPreparedPause);

    // The battle pass's two extra moves.
    if (TimeU::Now() < BattlePassData::Instance().ActivityStep2_EndTime) {
        LevelSceneMgr::battlePassAddStep() = kBattlePassBonusSteps;
        if (LevelSceneUI* screen = LevelSceneUI::Instance()) screen->UpdateStep_AddExtra(kBattlePassBonusSteps);
        co_await Seconds(LevelSceneMgr::battlePassAddStep() * kBonusStepPause);
    }
    co_await Seconds(kPreparedPause);

    // Placed.
    isMapPosReady = true;
    CheckIsFirstStepUseStartItem(false);
}

// --- The main layer -------------------------------------------------------------------------------------------------

int LevelLogic::GetFiveColorType(int tileIndex, const OrderedMap<int, int>& randomDic) const {
    if (!levelConfig || !TileU::IsInMap911(tileIndex)) return 0;
    const auto record = levelConfig->GetElementConfig(tileIndex);
    if (!record) return 0;
    const int kind = static_cast<int>(record->flexType);
    if (kind >= 1 && kind <= 5) return kind;
    if (record->flexType != FlexElementType::Jewel_Random) return 0;
    const int* drawn = randomDic.Find(tileIndex);
    return drawn && *drawn >= 1 && *drawn <= 5 ? *drawn : 0;
}

std::vector<int> LevelLogic::GetFillAvoidColours(int tileIndex, const OrderedMap<int, int>& randomDic) const {
    const int row = TileU::GetRow(tileIndex), col = TileU::GetCol(tileIndex);
    const auto at = [&](int dr, int dc) {
        const int r = row + dr, c = col + dc;
        return TileU::IsOutOfMap911(r, c) ? 0 : GetFiveColorType(TileU::GetIndex(r, c), randomDic);
    };
    const int L1 = at(0, -1), L2 = at(0, -2), R1 = at(0, 1), R2 = at(0, 2);
    const int U1 = at(-1, 0), U2 = at(-2, 0), D1 = at(1, 0), D2 = at(2, 0);
    const int UL = at(-1, -1), UR = at(-1, 1), DL = at(1, -1), DR = at(1, 1);
    std::vector<int> avoid;
    for (int c = 1; c <= 5; ++c) {
        const bool line = (c == L1 && (c == L2 || c == R1)) || (c == U1 && (c == U2 || c == D1)) ||
                          (c == R1 && c == R2) || (c == D1 && c == D2);
        const bool square = (c == L1 && c == U1 && c == UL) || (c == L1 && c == D1 && c == DL) ||
                            (c == R1 && c == U1 && c == UR) || (c == R1 && c == D1 && c == DR);
        if (line || square) avoid.push_back(c);
    }
    return avoid;
}

void LevelLogic::initElementSprite() {
    if (!levelConfig) return;
    const auto onCell = [](int index) { return !TileEx::IsNullOrBare(TileMgr::GetTile(index)); };
    for (const auto& [index, record] : levelConfig->elementConfigDic) {
        if (!record || IsRandomKind(record->flexType) || !onCell(index)) continue;
        ElementSprite* piece = BuildU::IsShipped(*record) ? CreateElementSprite_ByConfig(*record) : nullptr;
        Stand(*this, index, piece);
    }
    OrderedMap<int, int> randomDic = DicPool::Apply<int, int>();
    for (const auto& [index, record] : levelConfig->elementConfigDic) {
        if (!record || !IsRandomKind(record->flexType) || !onCell(index)) continue;
        const std::vector<int> avoid = GetFillAvoidColours(index, randomDic);
        ElementSprite* piece = CreateFlexSprite_RandomColor_ByPool(index, true, &avoid);
        if (piece) {
            CountControl_Add(*piece);
            if (const int colour = piece->Excel_MatchType(); colour >= 1 && colour <= 5) randomDic.Set(index, colour);
        }
        Stand(*this, index, piece);
    }
    DicPool::Return(randomDic);
}

void LevelLogic::CheckMapNoMatch() {
    for (int attempt = 0; attempt < kFillAttempts; ++attempt) {
        if (attempt > 0) {
            Log::Info("元素层重新随机！第{}次", attempt);
            initElementSprite();
        }
        if (!CheckMatchAndClear(false, false, false)) return;
        if (attempt == kFillAttempts - 1) break;
        // Forget the discarded fill: its pieces, their counts and the specials among them.
        InitCountControlCounter();
        for (Tile* tile : TileMgr::TileList()) {
            if (!tile) continue;
            if (ElementSprite* element = tile->elementSprite.Get()) element->MarkDestryAndReturnPool();
            tile->elementSprite = nullptr;
        }
        TileMgr::NoteChange();
        specialElementSprites.clear();
    }
    // The last fill stays: its lines clear as soon as play starts, rather than leaving an empty board.
    Log::Error("initElementSprite Error!!!!!!!");
}

// --- Per-level state ------------------------------------------------------------------------------------------------

void LevelLogic::InitCountControlCounter() {
    countControlCounterList.clear();
    if (!levelConfig) return;
    for (const CountControlConfig& record : levelConfig->countControlConfigList) {
        CountControlCounter counter;
        counter.init(record);
        countControlCounterList.push_back(counter);
    }
}

void LevelLogic::ResetBearBoxGenTypeDynamicDic() {
    if (!levelConfig) return;
    DrawPrizes(levelConfig->shoeBoxGenTypeConfigDic, levelConfig->shoeBoxGenShoeCount, bearBoxGenTypeDynamicDic);
}

void LevelLogic::ResetRingBoxGenTypeDynamicDic() {
    if (!levelConfig) return;
    DrawPrizes(levelConfig->ringBoxGenTypeConfigDic, levelConfig->ringBoxGenRingCount, ringBoxGenTypeDynamicDic);
}

void LevelLogic::InitMapOffset() {
    Log::Info("InitMapOffset");
    const int top = LevelMapU::GetUpEmptyRow(), bottom = LevelMapU::GetDownEmptyRow();
    const int left = LevelMapU::GetLeftEmptyCol(), right = LevelMapU::GetRightEmptyCol();
    LevelSceneMgr::emptyRowOrColOffset() = {QMC::kTileSizeX * static_cast<float>(right - left) * 0.5f,
                                            QMC::kTileSizeY * static_cast<float>(top - bottom) * 0.5f, 0.0f};
    if (UIEnableMove* panel = _uiEnableMove.Get()) panel->SetOffset(LevelSceneMgr::emptyRowOrColOffset());
}

void LevelLogic::SetMapReady() {
    if (isMapReady) return;
    // The pieces hang under the controller: moving it moves what is laid, and cell positions say the same from now.
    const glm::vec3 shift = LevelSceneMgr::emptyRowOrColOffset() * ScreenU::GetPadMapScale();
    GetNode().SetLocalPosition({shift.x, MapU::GetLevelMapBeautifulOffsetY() + shift.y, 0.0f});
    isMapReady = true;
}

void LevelLogic::LeaveLevelThatCannotBeBuilt() {
    Log::Error("level {}: its board could not be built; back to the main scene{}", levelConfig->levelId,
               LevelConfigU::FileNote());
    TipU::ShowTip(TextU::GetText(kCannotOpenText));
    // Ready in the scene switch's eyes, so that it can finish and the player is taken back.
    isMapReady = true;
    if (SceneMgr* scenes = SceneMgr::Instance()) scenes->LoadScene(SceneType::MainScene);
}

void LevelLogic::CheckIsFirstStepUseStartItem(bool closeGuide) {
    isCloseNewElementGuide = closeGuide;
    if (isHaveNewElement && GuideMgr::IsGuideEnable() && !closeGuide) return;
    if (LevelSceneMgr::usingGameStartItemIds().empty() && LevelSceneMgr::winningStreakRewards().empty()) {
        isGameStartItemReady = true;
        return;
    }
    if (levelConfig && levelConfig->useStartPropsRoundNumber > 0) return;
    if (UseStartBoosterCoroutine) StopRoutine(UseStartBoosterCoroutine);
    UseStartBoosterCoroutine = StartRoutine(GameItemU::UseStartItem());
}

}  // namespace vr
