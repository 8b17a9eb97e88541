// The level scene's controller and singleton: it holds the running level and everything play keeps about its board
// while the board is built and played, and it is the one way a cell's main element changes (SetElementSprite), so
// that the guest flags of elements and the list of resident specials stay true.
//
// One class, several concerns, each in its own .cpp: the board model and element creation (LevelLogicBoard.cpp),
// the per-frame loop and the level flow (LevelLogic.cpp), and one file per part of play that adds its operations
// (matching, falling, hints, building...). The cells themselves belong to TileMgr, the elements to the level's
// pools; the controller only refers to them.
//
// Static state (the pending match check, the calm time after a board change, the construction switches) lives in
// the running game's CoreState, so a new game starts with it cleared.
#pragma once
#include "board/spawn/CountControlCounter.h"
#include "core/BaseMono.h"
#include "core/CoreState.h"
#include "core/EventBus.h"
#include "engine/anim/Curve.h"
#include "engine/base/OrderedMap.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vr {

class Bubble;
class Combo;
class CameraView;
struct CollectorRef;
class BowTieGraphLine;
class Conveyor;
class ElementSprite;
struct MatchInfo;
class SkySprite;
class GlassPaper;
class LevelBoosterButton;
class LevelConfig;
class MagicBox;
class MeshCombine;
class NeonLight;
class Origami;
class Tile;
class UIEnableMove;
struct ElementConfig;
struct PortalConfig;
template <typename T>
class UndirectedGraph;

VR_ENUM(LevelGameStatus, int32_t, Start = 1, Over = 2)
VR_ENUM(LevelGameOverType, int32_t, None = 0, Success = 1, Failed = 2)

class LevelLogic : public BaseMono {
    VR_COMPONENT(LevelLogic, BaseMono)
public:
    // The controller of the level scene; none outside it.
    static LevelLogic* Instance();

    // === Level and registries (filled by board construction) ====================================================
    // The running level.
    std::shared_ptr<LevelConfig> levelConfig;
    // Every special that is the resident element of a cell, each once; kept by SetElementSprite.
    std::vector<Ref<ElementSprite>> specialElementSprites;
    // By anchor or entrance cell.
    OrderedMap<int, Ref<NeonLight>> neonLightDic;
    OrderedMap<int, Ref<MagicBox>> magicBoxDic;
    // Each portal under its entrance cell and again under its exit cell.
    OrderedMap<int, std::shared_ptr<PortalConfig>> portalConfigArr;
    // Entrance cells (Enter and MagicBox) and exit cells.
    std::vector<int> enterIndexList;
    std::vector<int> exitIndexList;
    OrderedMap<int, std::shared_ptr<Conveyor>> conveyorDic;
    OrderedMap<int, Ref<GlassPaper>> glassPaperDic;
    OrderedMap<int, Ref<Origami>> origamisDic;
    // The drawn lines of each bow-tie graph of the level.
    OrderedMap<const UndirectedGraph<int>*, std::shared_ptr<BowTieGraphLine>> bowTieGraphLineDic;
    // Anchor cell of each picnic cloth and each puzzle map, in the level's order.
    std::vector<int> picnicClothLocatedArr;
    std::vector<int> puzzleMapLocatedArr;
    // One counter per count-control group, in the level's order.
    std::vector<CountControlCounter> countControlCounterList;
    // Which shoe boxes hold a bear and which ring boxes a ring in this play: tile index -> Yes, No or Random.
    OrderedMap<int, RandomGenType> bearBoxGenTypeDynamicDic;
    OrderedMap<int, RandomGenType> ringBoxGenTypeDynamicDic;
    // Rings given so far in this play.
    int ringGenCount = 0;
    // The append layer's bubbles by cell.
    OrderedMap<int, Ref<Bubble>> bubbleDic;
    // Pieces thrown so far per flex type by top hats and by bedside tables, and pizzas by pizza spawners; counted
    // when the targets are chosen, not when the pieces land.
    OrderedMap<int, int> topHatCreateList;
    OrderedMap<int, int> bedsideTableCreateList;
    int pizzaSpawnCreateCount = 0;
    // The board's background collector.
    std::shared_ptr<MeshCombine> meshCombine;
    // Shifts the board by the offset of empty edge rows and columns.
    Ref<UIEnableMove> _uiEnableMove;
    // Cells where a carpet is about to be laid.
    std::vector<int> waitCreateCarpetIndexList;
    // Base colour 1..5 -> weight in percent, built with the board from the level's colour weights.
    OrderedMap<int, float> baseColorWeightsDynamicDic;
    // Fills baseColorWeightsDynamicDic: a colour the level weighs keeps its weight; the colours it leaves at -1 share
    // equally what the others leave of 100.
    void InitBaseColorWeights();
    // Per entrance cell, the kind it produced last and how many times in a row.
    OrderedMap<int, OrderedMap<int, int>> entranceRecordDic;

    // === Falling, refill and exits ==============================================================================
    // The game time of the current frame, set first thing each frame; drop intervals are measured against it.
    float passTime = 0;
    // The end-of-level check waits until this time.
    float checkEndGameDelayTime = 0;
    // The move test has run since the board last settled.
    bool hadCheckMapCanExchangeAfterOpt = false;
    // Elements that started a fall since the board last settled.
    std::vector<Ref<ElementSprite>> dropElements;
    // Per exit cell, the time before which no further penguin or ghost is collected there.
    OrderedMap<int, float> penguinDropTime;
    // Collected goal items of a kind still flying to the goal panel.
    OrderedMap<int, int> flyingCountDic;

    // Plans a diagonal step out of the cell; true when one started.
    bool ObliqueFill(ElementSprite* elementSprite, Tile* tile);
    // The diagonal neighbour of grid in checkDirection (LeftDown or RightDown, relative to the fall) may be filled
    // from grid: only a cell that no straight or side feeder will fill.
    bool CanObliqueFill(Tile* grid, DirectionType checkDirection, Tile*& aimGrid);
    // A straight step from tile into nextTile agrees with the fall directions and the portals.
    bool IsCanDropVertical(const Tile* tile, const Tile* nextTile) const;
    // Starts the step; an ice cube that falls with its piece goes along.
    void MoveElementToNextTile(ElementSprite* elementSprite, Tile* tile, Tile* nextTile, bool isOblique);
    // Every cell of a column between the two lets pieces through; false for cells of different columns.
    bool IsCanDropBetweenTwoTile(int tileIndex1, int tileIndex2) const;
    // Supply: some entrance, or some piece that will fall, can reach the cell straight from upstream, from the side,
    // or at all.
    bool IsCanBeFillBy_LinePre(const Tile* nextObliqueGrid) const;
    bool IsCanBeFillBy_VerticalPre(const Tile* nextObliqueGrid) const;
    bool CanBeFill(const Tile* tile) const;
    // A live entrance: one that no higher entrance feeds over a free path.
    bool IsEntrance(const Tile* tile) const;
    bool CanBeFillSide(const Tile* grid, bool left, DirectionType direct) const;
    bool IsCanUseCurrEntrance(const Tile* curPreTile, const Tile* tile) const;
    // Up the column from the cell (included): the first entrance, the first portal exit; none past a bare cell.
    Tile* GetEntrance_ByCol(Tile* grid) const;
    Tile* GetColPortalConfig_ByOut(Tile* tile) const;

    // The entrance step of the refill: true when the entrance spawned or waits out an interval.
    bool CheckEntanceGen(Tile* tile);
    // Puts a piece just set into its entrance one cell upstream and sends it in with a fade-in.
    void SetBornPositonAndAddFirstMovePoint(ElementSprite* elementSprite, float fadeInTime);

    // Collects the penguins, and the ghosts, standing free on exits: one per exit every 0.3 s.
    void CheckPenguin();
    void CheckGhost();

    // Developer diagnostics: the first reason the board is busy ("" when settled), and whether one cell is.
    std::string DebugCheckGenAndMove();
    bool DebugIsTileRepairing(int tileIndex);
    // While the level is over and its board keeps it from ending, logs why every 30 s of the wait.
    void DebugGameState(bool busy);

    // === Matching and clearing ==================================================================================
    // The two elements of the last swap.
    Ref<ElementSprite> lastSelectedTile1;
    Ref<ElementSprite> lastSelectedTile2;
    // The level is passed: hits are ignored.
    bool isLevelPass = false;
    // The celebration of the met goals is over; the bonus phase waits for it.
    bool LevelDoneCongratulateEnd = false;
    // The bonus phase of a won level has begun: entrances spawn plain pieces and clearing counts no goals.
    bool isNormalAwardTimeStart = false;
    bool DebugCarpet = false;

    // === Level flow ==============================================================================================
    LevelGameStatus gameStatus() const { return _gameStatus; }
    // Logged, so that a run's log shows when play stopped and started again.
    void gameStatus(LevelGameStatus value);
    // The outcome once it is decided.
    LevelGameOverType overType = LevelGameOverType::None;
    // The board is laid, placed and framed, and the level-start boosters are placed or not yet due.
    bool isPlayable() const;
    // The new-element window is open.
    bool isShowNewElement = false;
    // Progress of the end check and of the bonus phase.
    bool isCheckingToFinalEndGame = false;
    bool isNormalAwardTimeEnd = false;
    bool isFinalAwardTimeEnd = false;
    // The last answer of the end check.
    bool gameEnd = false;
    // The level was failed once already in this scene.
    bool isFailedOnce = false;
    // Goal items flying to the goal panel.
    int movingGoals = 0;
    // The board-building routine has started; the board is built and has a move; it is placed on screen.
    bool isMapCreated = false;
    bool isMapReady = false;
    bool isMapPosReady = false;
    // Set by the level screen's board panel once it has arrived.
    bool isbigChessBoardReady = false;
    // No level-start booster is waiting to be placed.
    bool isGameStartItemReady = true;
    bool isCheckingToEndGame = false;
    // A new element is introduced at level start, and whether its introduction has been closed.
    bool isHaveNewElement = false;
    bool isCloseNewElementGuide = false;
    // The new element's guide holds the board: no reshuffle, and the start boosters wait.
    bool IsNewElementGuide() const;
    RoutineHandle UseStartBoosterCoroutine;

    // === End of a won level: the bonus phase and the reward hand-off =============================================
    RoutineHandle bonusTimeCoroutine;
    // Fixes the level's stars and coin preview, then turns the moves left into specials and fires them.
    void StartBonusTime();
    // The player tapped to skip the rest of the bonus phase.
    void StopBonusTimeCoroutine(const EventArgs& args);
    // The bonus phase is over and the board has settled: the rewards follow 0.2 s later.
    void FinalAwardSpecialCandies();
    void FinalAwardSpecialCandiesAsync();
    // Hides the board and the screen, lets an interstitial come and grants the rewards; once per level whichever
    // road leads here (the end of the bonus phase, a tap to skip it, the level passed).
    void CheckLevelReward();
    void HideUIandChess();
    // Hides the board, as a won level puts it away or a given-up level is left.
    void HideChess();
    void GetLevelReward();
    // Some cell holds, under no sky, cover or surround, an element that changes state when a move ends.
    bool IsHaveElement_WaitRoundFinishToChangeState() const;
    // A swap was started less than one swap time ago.
    bool isExchangeElement = false;

    // === Board input ============================================================================================
    // The camera that shows the board; presses are read through it.
    Ref<CameraView> boardCamera;
    // This frame's press and release of the primary pointer.
    bool mouseButtonDown = false;
    bool mouseButtonUp = false;
    // The pressed piece, while a press on the board is held, and whether the pointer has left it by a tenth of a
    // cell (the release is then no tap).
    Ref<ElementSprite> curSelectElementSprite;
    bool isMapDraging = false;
    bool isPressMoved = false;
    // The level screen's settings window is open: the board takes no input.
    bool isOpenSetting = false;
    // World point of the last press.
    glm::vec3 lastTouchWorldPos{0.0f};
    // One frame of board input at a screen point (pixels from the top left).
    void TouchAtPosition(float x, float y);
    // Releases any held selection, as if the pointer had been lifted.
    void UpdateHandleInput();
    // Starts the level's music once the launch has finished.
    void PlayBGM();
    // Gives the level its moves for this run: the file's and the online change, once however often it is played.
    static void ApplyOnlineSteps(LevelConfig& level);
    // An in-level booster is selected and takes the pointer instead of the swap input; putting it down closes the
    // item-use window.
    bool IsUsingBooster() const { return _isUsingBooster; }
    void IsUsingBooster(bool value);
    // The selected booster's button.
    Ref<LevelBoosterButton> currentSelectBoosterBtn;
    // "LevelUI_OnItemButton": a booster button selects its booster, while the level is playable.
    void OnBoosterButtonClick(const EventArgs& args);
    // The glove's swap counts as the last swap, so that a special its match makes stands on the swapped cells.
    void SetLastSelectForItemExchange(ElementSprite* last1, ElementSprite* last2);
    bool ConveyorIsMoving = false;
    // The conveyors move after this action.
    bool ShouldMoveConveyor = false;
    // Hints are allowed.
    bool enableTips = false;
    // The used-move count at the last per-move refresh.
    int lastProcRoundRefreshLogicUsedStepCount = 0;
    // The board has been at rest, and its settled checks have run, since the last per-move refresh: what that refresh
    // made (a ghost that climbs, a lamp that goes out) has been seen by the guide, the hints and the end checks.
    bool settledSinceRoundRefresh = true;
    // The level-end screens cover the board; only their own sounds play.
    bool isChessHided = false;

    // === Hints ==================================================================================================
    // Idle seconds before a match hint; its timer, when it started, and whether the hint lists must be rebuilt.
    float MatchTipsDuration = 0;
    bool tipMatchState = false;
    float tipMatchTime = 0;
    bool needGetNewMatch = false;
    // Every hint's tweens and delayed calls hang on this child, so that one cancel stops them all.
    Ref<Node> tipTweenObj;
    // Hints taken since the lists were built.
    int tipsMatchPopIndex = 0;
    // Aim hints: idle seconds before the goal marks, the goal-piece count at or under which they are wanted, their
    // timer, and whether the last check marked anything (match hints wait while it did).
    float targetTipsDuration = 0;
    int targetTipsCount = 0;
    bool isNeedTipAimStatus = false;
    bool tipAimState = false;
    float tipAimTime = 0;
    bool aimTiped = false;
    // Two neighbouring specials that may be swapped together: the left or upper one first.
    struct DoubleSpecialExchangeInfo {
        int index1 = 0;
        int index2 = 0;
        bool isH = false;
    };
    std::vector<DoubleSpecialExchangeInfo> DoubleSpecialExchangeList;
    // Swaps whose match makes a special, and plain swaps.
    std::vector<std::shared_ptr<MatchInfo>> SpecialMatchExchangeList;
    std::vector<std::shared_ptr<MatchInfo>> NormalMatchExchangeList;
    // The hint on show: a combo or a match, and the combo's marker.
    std::optional<DoubleSpecialExchangeInfo> curDoubleSpecialInfo;
    std::shared_ptr<MatchInfo> suggestedMatch;
    Ref<Node> specialCombTipObj;

    // Hints may show now: play goes on on a quiet board, and nothing else has the player's attention.
    bool CheckTip();
    // Advances the aim hint and, unless goal marks are on show, the match hint.
    void RefreshAllTips();
    void RefreshAimTipStatus();
    void RefreshMatchTipStatus();
    // Rebuilds the hint lists: combos, special-making swaps, and plain swaps only when neither exists.
    void GetNewMatchTipsList();
    void GetAllComboMatch();
    void DetectSpecialExchange(int tileIndex, int nextElementIndex, DirectionType direct);
    // Takes the next hint from the lists, rebuilding them once when they are spent, and shows it.
    void TipsNextMatch();
    // Tween steps of a pulse: a combo's special swells; a match's piece swells and lights up.
    static void UpdateSpecialTile(float x, ElementSprite* t);
    static void SetTileTipEffect(float x, ElementSprite* t);
    // Takes the hint on show away, its pieces back to rest.
    void ClearSuggestedMatch();
    // Stops both timers and takes every hint away; the match half, and the aim half.
    void ClearAllTips();
    void ClearAllMatchTips();
    void ClearAllAimTips();

    // Developer builds: plain pieces of each colour spawned by entrances.
    int genCount_Red = 0, genCont_Green = 0, genCount_Blue = 0, genCount_Yellow = 0, genCount_Pink = 0;

    // === Possible moves and reshuffle ===========================================================================
    // The last inventory of the swaps that make a match, one entry per match a swap makes.
    std::vector<std::shared_ptr<MatchInfo>> canMatchExchangeList;
    // Puts element 1 on tile 2 and element 2 (none empties it) on tile 1 in the model; the callers set the
    // elements' tile indices first. A test change marks no board change. The back exchange undoes it.
    void ExchangeElementSprite(int tileIndex1, ElementSprite* elementSprite1, int tileIndex2,
                               ElementSprite* elementSprite2, bool testChange);
    void ExchangeBackElementSprite(int tileIndex1, ElementSprite* elementSprite1, int tileIndex2,
                                   ElementSprite* elementSprite2, bool testChange);
    // Swaps the element onto the cell and tests both cells for a match. True when it matches; with realyExchange
    // the matching swap stays (and may go into an empty cell), otherwise the model is put back.
    bool TryExchangeAndFindMatch(ElementSprite* elementSprite, int targetTileIndex, bool realyExchange);
    // Rebuilds canMatchExchangeList: each neighbouring pair once, right and down.
    void RefreshAllMatchInfo();
    // Appends the matches that swapping the two makes; the model is unchanged after.
    void GetMatchInfo(ElementSprite* elementSprite1, ElementSprite* elementSprite2,
                      std::vector<std::shared_ptr<MatchInfo>>& matchInfos);
    std::vector<std::shared_ptr<MatchInfo>>& GetAllExchangedMatchable();
    // The match makes a special: a square, a crossing, or a line of more than three.
    static bool IsSpecialMatch(const MatchInfo& info);
    // The cells of the pieces of every swap whose match makes a special, each once; none once the game is over.
    std::vector<int> GetSpecialMatchTiles();

    // === Static state ===========================================================================================
    // A match check is due, and the game time before which it waits; its cool-down.
    static bool& isNeedCheckMatch();
    static float& checkMatchDelayTime();
    static float& checkMatchCDTime();
    // The board counts as busy until this time.
    static float& waitCalmTime();
    // The board changed in this frame.
    static bool& mapChanged();
    // Board-construction switches: templates are prewarmed, and the board is built frame by frame with elements
    // under skies hidden.
    static bool& UsePreLoadRes();
    static bool& InitByFrame();
    // Running number of element objects.
    static int& Id666();

    // === Board membership =======================================================================================
    // Puts the element into the cell (none empties it). Nothing happens on a missing or bare cell, or when the
    // cell already holds this element. The old element becomes a guest (a multi-cell element still showing hit
    // points stays resident); specials are listed while resident. Unless testChange, the board is marked changed.
    void SetElementSprite(int tileIndex, ElementSprite* elementSprite, bool testChange = false);
    void SetElementSprite(Tile* tile, ElementSprite* elementSprite, bool testChange = false);
    // Empties the cell; false, logged, for a missing, bare or empty cell.
    bool RemoveElementSprite(int tileIndex);
    // The element is the resident of a cell.
    bool ContainsElementSprite(const ElementSprite* element) const;

    // === Element creation: each takes the element from its pool and initialises it on the cell; the caller puts
    // it into the cell with SetElementSprite ====================================================================
    // Board construction's creator: a flex, special or barrier kind by the record; the resident when the cell
    // already has one (logged); none for a record of none.
    ElementSprite* CreateElementSprite_ByConfig(const ElementConfig& elementConfig);
    // The random kinds draw a colour; any other flex kind comes from its pool. Not for None.
    ElementSprite* CreateFlexSprite_ByConfig(const ElementConfig& elementConfig, int tileIndex);
    ElementSprite* CreateSpecialSprite_ByPool(const ElementConfig& elementConfig, int tileIndex);
    ElementSprite* CreateBarrierSprite_ByPool(const ElementConfig& elementConfig, int tileIndex);
    // A plain jewel of colour 1 to 5; none for any other kind.
    ElementSprite* CreateFlexSprite_ByPool(FlexElementType flexType, int tileIndex);
    // A piece of a colour drawn uniformly among the level's enabled colours (weights above 0, or -1), less those of
    // ignoreList when initLevel (all of them again when that leaves none). A bubble-machine or puzzle cell gets
    // that kind in the drawn colour.
    ElementSprite* CreateFlexSprite_RandomColor_ByPool(int tileIndex, bool initLevel,
                                                       const std::vector<int>* ignoreList);
    // The piece for one spawn at an entrance: the bonus-phase piece, else the entrance's next scripted drop, else
    // a draw from its chances; initialised on the cell, with a scripted ice cube bound to it.
    ElementSprite* CreateElementSprite_Entrance(int tileIndex);
    // A plain jewel of a uniformly drawn colour, whatever the level's weights.
    ElementSprite* GameEndEntranceCreat(int tileIndex);
    ElementSprite* CreateElementSprite_ByEntrance_Custom(int entranceElementIndex,
                                                         const std::vector<EntranceGenConfig>& entranceConfigList);
    ElementSprite* CreateElementSprite_ByEntrance_Common(int tileIndex);

    // === Reshuffle support ======================================================================================
    // When no colour occurs three times among the pieces, replaces every one of them in its cell by a random piece
    // at its place; the list is updated in place.
    void IsClearElement(std::vector<Ref<ElementSprite>>& list);

    // === Registries =============================================================================================
    // Every neon light moves to its next colour.
    void CheckAllNeonLightToChangeColor();
    void RemoveNeonLightFromDic(int tileIndex);
    // The portal record entered at, or left from, the cell; none otherwise.
    std::shared_ptr<PortalConfig> GetPortalConfig_ByIn(int enterElementIndex) const;
    std::shared_ptr<PortalConfig> GetPortalConfig_ByOut(int outElementIndex) const;
    void InitCountControlCounter();
    void ResetBearBoxGenTypeDynamicDic();
    void ResetRingBoxGenTypeDynamicDic();
    // Count control: a piece made, a piece gone; counted on the first group that holds its main-layer kind.
    void CountControl_Add(const ElementSprite& elementSprite);
    void CountControl_Sub(const ElementSprite& elementSprite);

    // === The board's dimming ======================================================================================
    // Dims the board behind a large effect (fading to 0.7 of black over 14 frames), or lifts the dimming again.
    void ShowSpecialBlackMask(bool active);
    // The full-board dimming sprite, made on first use.
    Ref<Node> specialBlackMask;

    // === Matches ================================================================================================
    // The match check: clears the pending flag, scans the board and, with clear, resolves what it found. True when
    // the scan found a match. isPlayerMatch for the match a swap made; isFromCarpet when that swap spreads carpet.
    bool CheckMatchAndClear(bool clear, bool isPlayerMatch, bool isFromCarpet);
    // Resolves each ready match: reserves its hits, then merges it into a special or clears it.
    void ClearMatchInfoList(std::vector<std::shared_ptr<MatchInfo>>& matches, bool isPlayerMatch, bool isFromCarpet);
    // A special for a match, shielded by one lock and a raised order for 0.2 s.
    ElementSprite* CreateSpecialElementAndAnimation_ByMatch(SpecialElementType specialElementType, int tileIndex,
                                                            bool setTile);
    // Takes a special from its pool onto the cell; with setTile it also becomes the cell's element.
    ElementSprite* CreateSpecialElementSprite(SpecialElementType specialElementType, int tileIndex, bool createByColor,
                                              bool setTile, bool playSound, bool isGen);
    // A piece of that kind stands on the cell, or is arriving there, and would lengthen a match.
    bool CheckIsMoreMatchable(int row, int col, FlexElementType flexElementType, bool isV);
    bool CheckIsMoreMatchable(const Tile* tile, FlexElementType flexElementType, bool isV);
    void PlayMatchSound(FlexElementType flexElementType);
    // Replaces the element by a barrier of that kind on its cell.
    void ReplaceSpecialBlock(BarrierElementType newType, ElementSprite* elementSprite);

    // === Hits =====================================================================================================
    // Lands one reserved hit on whatever layer is on top of the cell now; true when it reached the element itself.
    bool ExplodeElementSprite_Core(int tileIndex, ElementSprite* elementSprite, bool IsCreateCarpet, float delay,
                                   bool attackGroundAndAppend, bool delayUnlock, bool isMatched);
    // The same, after a coloured piece's break effect when nothing collects the piece.
    bool ExplodeElementSprite_WithBreakParticle(int tileIndex, ElementSprite* elementSprite, bool IsCreateCarpet,
                                                float delay, bool attackGroundAndAppend, bool delayUnlock,
                                                bool isMatched);
    // The break effect, then the landing 1/12 s later.
    bool ExplodeFiveColorElementSpriteWithAnim(int tileIndex, ElementSprite* elementSprite, bool IsCreateCarpet,
                                               bool attackGroundAndAppend, bool delayUnlock, bool isMatched);
    // A plane's landing on the cell it reserved.
    bool ExplodeElementSpriteByPlane(int tileIndex, bool IsCreateCarpet, float delay, bool attackGroundAndAppend);
    // Lands a hit that only the layers above the element may take.
    bool ExplodeCover(int tileIndex, ElementSprite* elementSprite, bool& isIceCube);
    // Immediate landings for a piece hit and turned into something else at once.
    void ExplodeTileNonRecursive(ElementSprite* elementSprite, bool isCanCreateCarpet, bool isChange);
    void ExplodeNomalTileNonRecursive(ElementSprite* elementSprite, bool isCanCreateCarpet, bool isChange);
    // A cleared coloured piece hits the side-hittable layers of its neighbours, each once per shared list.
    void ExplodeSideElementSprite(ElementSprite* elementSprite, std::vector<Ref<ElementSprite>>* removeDuplicateList,
                                  std::vector<Ref<SkySprite>>* removeDuplicateSkySpritesList);
    void DestroyBarrierSprite(ElementSprite* barrierSprite, bool isSideDestroy);
    bool ContainsElementSprite(int tileIndex) const;

    // === Carpet ===================================================================================================
    // The cell carries carpet that a match on it spreads (with needCarpet: the carpet is there, not only wanted).
    bool CanCreateCarpet(const Tile* tile, bool needCarpet) const;
    // Spreads carpet from the source cell onto the target cell, animated.
    void CreateCarpet(int sourceTileIndex, int targetTileIndex);
    // Lays carpet on the cell at once, for board construction.
    void CreateCarpetWithoutAnim(int tileIndex);
    // Of the source cells, the one nearest the cell.
    static int getNearesTileIndex(const std::vector<int>& sourceTileIndexList, int tileIndex);
    // Cells taken by an earlier match of the running check, and the pieces of the match in hand without cover or
    // surround.
    std::vector<int> repeatCheckList;
    std::vector<Ref<ElementSprite>> realCollectableElementList;
    std::vector<std::shared_ptr<MatchInfo>> matchInfoList;

    // === Board construction =======================================================================================
    // The main layer from the level's records: fixed pieces first, then random pieces that avoid the colours that
    // would make a line or a square with what is already laid.
    void initElementSprite();
    // Fills the main layer again until it holds no match; after the last try the fill stays (logged) and play
    // resolves it.
    void CheckMapNoMatch();
    // The colour (1 to 5) a cell adds to the fill's match test: a fixed jewel's, or the one drawn for a random
    // jewel in this fill; 0 for anything else and off the board.
    int GetFiveColorType(int tileIndex, const OrderedMap<int, int>& randomDic) const;
    // Colours a random piece on the cell must not take, from its neighbours' colours.
    std::vector<int> GetFillAvoidColours(int tileIndex, const OrderedMap<int, int>& randomDic) const;
    // Centres the cells in use: the offset of the empty rows and columns at the level's edges.
    void InitMapOffset();
    // The board is laid and has a move: it takes its centring shift, and cell positions include it from now on.
    void SetMapReady();
    // Starts the placement of the level-start boosters (or says there are none); closeGuide once the new-element
    // window has closed.
    void CheckIsFirstStepUseStartItem(bool closeGuide);
    // Terrain and layers, in the order the build lays them.
    void InitTileBg();
    void InitTile();
    void InitExit();
    void InitPortal();
    void InitMagicBox();
    void InitConveyor();
    void InitGroundType();
    void InitGlass();
    void InitPhoto();
    void InitCarpet();
    void InitOrigami();
    void InitBowTieLine();
    void InitLuckyCloverLeaf();
    void InitSkyType();
    void InitSkyByElementConfig();
    void InitBlinds();
    void InitPicnicCloth();
    void InitPuzzleMap();
    void InitSurroundType();
    void InitCoverType();
    void InitAppendType();
    // Every multi-cell obstacle of the level, placed over its cells.
    void InitLargeType();
    // Loads every template and effect the level can need, then lets one object of each kind warm its own.
    Routine PreWarmPool();
    // The kinds the level needs, each once in order of first appearance (main-layer kinds as they are, other
    // layers as 100000 x layer + kind), and the number of exits.
    void PreWarmPool_BuildList(std::vector<int>& typeCountDic, int& exitCount) const;
    // Starts the loads; false on a set-up error (logged).
    bool PreWarmPool_Element(const std::vector<int>& typeCountDic, int exitCount);
    // One object of each listed kind preloads its own effects; false on a set-up error (logged).
    bool PreWarmPool_SCSGLayer(const std::vector<int>& typeCountDic);
    // The board could not be built: the level is left with a message.
    bool isMapBuildFailed = false;
    // Logs why, tells the player the level cannot be opened and goes back to the main scene.
    void LeaveLevelThatCannotBeBuilt();

    // === Thrown elements and layers laid by list ==================================================================
    // Cells a spawner of each kind holds for what it is about to throw.
    std::vector<int> bedsideTableLockGrids;
    std::vector<int> topHatLockGrids;
    std::vector<int> pizzaSpawnLockGrids;
    // The point at x (0 to 1) of a throw's arc from start to end: it bows a unit sideways past the midpoint and 3.5
    // units above the start (below it for a throw upwards).
    static glm::vec3 ThrowArcPoint(glm::vec3 start, glm::vec3 end, float x);
    // The thrown piece of a record, initialised on the cell: a random colour for the random kinds.
    ElementSprite* createFlexSprite_Penguin_ByPool(const ElementConfig& elementConfig, int tileIndex);
    // An incubator anchored at startIndex throws a penguin to endIndex.
    void CreatePenguin(int startIndex, int endIndex);
    // A big candy throws a two-cell gummy lying Horizontal or Vertical onto the two cells.
    void CreateMidGummy(glm::vec3 startPos, DirectionType directionType, int tileIndex1, int tileIndex2);
    // A gummy throws a small gummy from its cell to endIndex.
    void CreateSmallGummy(int startIndex, int endIndex);
    // The layer events: blankets, flower floors and clouds over the event's list of cells.
    void CreateBlanketByList(const EventArgs& args);
    void CreateLuckyFloverFloorByList(const EventArgs& args);
    void CreateCottonCandyByList(const EventArgs& args);
    // The shoe goal is met: every shoe box finishes itself, from the bottom-right cell back.
    void ClearAllShoeBoxSprites();

    // === Operations of other parts of play that the board elements call =========================================
    // Marks the board changed in this frame; it counts as busy for a calm time after.
    static void SetMapChanged();
    // The board is busy: something falls, spawns or waits out a drop interval.
    bool IsRepairingMap() const { return _isRepairingMap; }
    void IsRepairingMap(bool value);
    // One of the level's moving grids starts at the cell.
    bool IsHaveMoveGrid(int tileIndex) const;
    // Builds the board of the level once, frame by frame; a second call does nothing.
    void CreateLevelMap();
    // The refill pass, every frame: each entrance may spawn and each element at rest may take its next step. True
    // while anything on the board is still settling.
    bool CheckGenAndMove();
    // The no-move test and the reshuffle of a dead board (possible moves, one file of its own).
    bool IsHaveExchageToMatch();
    bool IsHaveSpecialElement_ToDoubleClick(ElementSprite** special = nullptr);
    bool IsHaveSpecialElement_ToCombine();
    bool IsHasAnyCanMoveFiveColorElement();
    // True when it refused to run, false when it reshuffled.
    bool RegenerateLevel();
    // The per-move element updates, once for each spent move on a board at rest.
    void RoundRefreshLogic();
    // A spent move's step (ghosts climbing, phones flipping, lamps going out) is still to come, or the board has not
    // yet been at rest since it came: it comes a frame or two after the board rests, and may move pieces, so nothing
    // may yet be planned on the cells they stand on.
    bool IsMoveStepPending() const;
    // Names the next cell of the element resting in or arriving at the cell, if it can go anywhere.
    void CheckMove(Tile* tile);
    // Counts one goal item in flight and flies the icon to slot index of the goal panel, counted on arrival.
    void MoveToUIGoalItem(Node* icon, LevelCollectType collectType, int index, bool isLeft,
                          bool needUpdateFlyingCountDic);
    // The goal panel says whether every goal is met; the aim hints follow it.
    void UpdateGoalChanged(bool isAllFinish);
    // One more goal item of the kind counted in flight.
    void AddFlyingCountDic(LevelCollectType collectType);
    // Goal items of the kind still in flight; the goal panel does not show them as collected yet.
    int GetCollectingCount(LevelCollectType collectType) const;
    // Flights waiting for their start; the next one leaves that many twentieths of a second later (five at most).
    int moveGoalsCount = 0;
    // Flights started in this level; breads land at two spots by turns.
    int breadIndex = 0;
    // The ease of the goal flights.
    Curve elementCollectAncu = Curve::Linear01();
    // A goal copy flies from where it stands to a board collector (a puzzle piece to the map's cell at puzzleEnd,
    // which it fills), and the collector takes it on landing.
    Routine FlyToCollector_(Ref<Node> copy, CollectorRef collector, bool puzzle, glm::vec3 puzzleEnd, int cell);
    // Clears the hints and spends one move.
    void PerformCostStep();
    // After each spent move (a swap or a tap on a special).
    void OperateAftPerformCostLife();
    // The match colour (1 to 6) held by most free flex pieces, or -1; the same over blanket cells.
    int GetMaxColorType() const;
    int GetMaxColorType_OnBlanket() const;
    // The piece on firstTile swapped towards its neighbour in the direction, as a drag on the board makes it.
    void TrySwap(ElementSprite* first, int firstTile, DirectionType direction);

private:
    // One match in the hands of the clearing: its pieces, the player's piece, and the carpet it spreads.
    struct MatchResolve {
        std::vector<Ref<ElementSprite>> pieces;
        Ref<ElementSprite> mainPiece;
        std::vector<int> carpetSources;
        bool spread = false;
        bool collectWanted = false;
    };
    float GameNow() const;
    bool RocketWaitsForFifth(const std::vector<Ref<ElementSprite>>& pieces);
    bool PlainMatchWaits(const std::vector<Ref<ElementSprite>>& pieces);
    Ref<ElementSprite> ChooseSpecialHost(const std::vector<Ref<ElementSprite>>& pieces);
    void ResolveSpecialMatch(MatchResolve& resolve, SpecialElementType special);
    void ResolvePlainMatch(MatchResolve& resolve);
    void FinishSpecialMatch(const std::vector<Ref<ElementSprite>>& pieces, const std::vector<Ref<ElementSprite>>& kept,
                            Ref<ElementSprite> host, Ref<ElementSprite> special, int hostTile);
    void FlyGoalCopy(FlexElementType kind, glm::vec3 at, bool right, int hostTile);
    void PlayMergeAnimation(const std::vector<Ref<ElementSprite>>& pieces, const Ref<ElementSprite>& host,
                            const Ref<ElementSprite>& special);
    void ShowTileHighlights(const std::vector<Ref<ElementSprite>>& pieces);
    void SideHits(const std::vector<Ref<ElementSprite>>& pieces);
    void SpreadCarpet(const MatchResolve& resolve);
    // The rules that keep carpet off a cell; animated spreading also refuses a cell already waiting for it.
    bool CarpetRefused(int tileIndex, bool animated) const;
    // Lays a carpet from the pool on the cell and counts it towards the goal.
    void LayCarpet(int tileIndex);

protected:
    void Awake() override;
    // The layer events and the new-element window's closing are heard while the controller is enabled.
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    Routine CreateLevelMap_();
    // Builds the board after all when the level screen has not started it in time.
    Routine BuildWithoutScreen();
    static constexpr int kScreenWaitFrames = 120;
    Routine AwardSpecialCandiesAsync();
    // Fires every special of the board whose hit can still be taken, 0.3 s apart, scanning from the top left; a
    // settling scan counts a coin for each (they came from the phase's own cascades). fired tells whether one did.
    Routine FireBoardSpecials(bool settleScan, bool rewardPieces, std::shared_ptr<bool> fired);
    // A light flies from the move counter to the piece, which becomes a special of the type as it lands.
    // conversions counts the lights still flying and the specials still growing; it drops once the special has
    // grown (or the light found its piece gone).
    void ConvertToSpecial(Ref<ElementSprite> piece, SpecialElementType type, glm::vec3 from, int collectValue,
                          const std::shared_ptr<int>& conversions);
    bool hadCheckLevelReward_ = false;
    Routine MoveToUIGoalItem_(Ref<Node> icon, LevelCollectType collectType, int index, bool isLeft,
                              bool needUpdateFlyingCountDic);
    // The parts of a frame that run after the refill and the match check.
    bool IsBoardBusyAfterChecks(bool busy) const;
    void RunEndChecks(bool busy);
    void RunSettledChecks();
    // On a settled board with specials: offers the tutorial's tap-a-special guide, then its swap-two-specials one.
    void CheckSpecialGuides();
    void HandInput();
    // Swap input, one file of its own.
    void PressOnBoard(glm::vec2 screen);
    void ReleaseOnBoard();
    void DragOnBoard(glm::vec2 screen);
    bool IsSelectable(const ElementSprite* piece, int tileIndex) const;
    void AnimateSwap(ElementSprite* first, int firstTile, ElementSprite* second, int secondTile, bool kept,
                     bool isCanSpreadCarpet);
    // A swap that sets off a combo: the pair trades cells, the combo plays its swap and then fires.
    void SwapIntoCombo(const std::shared_ptr<Combo>& combo, ElementSprite* first, int firstTile, ElementSprite* second,
                       int secondTile);
    void DropSelection();
    // The hint being taken and shown, and the stop of every hint animation.
    void TakeComboTip();
    void TakeMatchTip(std::vector<std::shared_ptr<MatchInfo>>& list);
    void ShowComboTip();
    void ShowMatchTip();
    void StopTipAnimations();
    glm::vec3 ScreenToBoard(glm::vec2 screen) const;
    // A node of the level scene beside the controller: the board's camera, its pools.
    Node* SceneNode(std::string_view name) const;
    int frameCount_ = 0;
    // Since when an over level has waited on a board that stands still (the board's change count then), and the
    // last time the wait was told; -1 while none is.
    float debugOverWaitSince_ = -1;
    float debugOverWaitTold_ = -1;
    uint64_t debugOverWaitRevision_ = 0;
    LevelGameStatus _gameStatus = LevelGameStatus::Start;
    bool _isRepairingMap = false;
    bool _isUsingBooster = false;
};

// The running controller in the game's state; set while it is awake. Found inline, as the board asks for it
// thousands of times a frame.
struct LevelLogicSlot {
    Ref<LevelLogic> instance;
};

inline LevelLogic* LevelLogic::Instance() { return CoreState::Current().Store<LevelLogicSlot>().instance.Get(); }

}  // namespace vr
