/*
 * Carries a board piece through its pooled lives, its locks and hit points, and its answers to
 * hits and taps. A hit has two halves: PreSubHp reserves it by lowering Hp on the layer that takes
 * it and locking the element, and BeAttacked later lowers ShowHp and, at zero, runs Destroyed and
 * Collected. Hp therefore tells what is already promised, ShowHp what has been carried out. Each
 * return to the pool raises returnToPoolTimes, by which delayed steps tell one life from the next.
 * In developer builds UpdateDebug reports locks, hit-point gaps, moves and absences from the board
 * that last too long.
 */
#include "elements/ElementSprite.h"

#include "app/GameMgr.h"
#include "board/grid/CellChanges.h"
#include "board/grid/GroundU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/MotionTuning.h"
#include "core/ObserverMgr.h"
#include "core/QMC.h"
#include "debug/DebugMgr.h"
#include "debug/ElementStackTraces.h"
#include "elements/ComboHolds.h"
#include "elements/GoalIconU.h"
#include "elements/layers/CoverSprite.h"
#include "elements/layers/PuzzleMap.h"
#include "elements/layers/SkySprite.h"
#include "elements/layers/SurroundSprite.h"
#include "elements/layers/TableCloth.h"
#include "elements/main/FlexSprite.h"
#include "elements/obstacles/large/Column.h"
#include "elements/obstacles/large/IceCrusher.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Node.h"
#include "main/guide/GuideData.h"
#include "main/guide/GuideMgr.h"
#include "meta/daily/StageRewardLogic.h"
#include "play/MapDestroyU.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelLogicU.h"
#include "play/flow/LevelSceneUI.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/TilePool.h"
#include "play/specials/Combo.h"
#include "play/specials/SpecialSprite.h"
#include "play/specials/SuperSpecialColor.h"

#include <string>

namespace vr {

VR_REGISTER_COMPONENT(ElementSprite)

namespace {

// Below this a landing's delay counts as none.
constexpr float kNoDelay = 0.0001f;
// A collector's flying copy starts at this scale.
constexpr float kCollectByElementScale = 0.65f;
// Columns beyond this fly their goal icon out to the right.
constexpr int kFlyLeftFromCol = 5;

// The component as kind T (derived kinds included), or none.
template <typename T, typename C>
auto As(C* component) {
    using Out = std::conditional_t<std::is_const_v<C>, const T*, T*>;
    // The cast is made only after IsA has confirmed the kind, and Out keeps the constness of the
    // argument.
    return IsA<T>(component) ? static_cast<Out>(component) : nullptr;
}

// The cell through which a column kind is hit: the one it was last reached through.
int HitCell(const ElementSprite& element, int tileIndex) {
    // The passed cell is ignored for these two kinds, so tileIndexWhenGet must be current before a
    // hit is reserved.
    if (const Column* column = As<Column>(&element)) return column->tileIndexWhenGet;
    if (const IceCrusher* crusher = As<IceCrusher>(&element)) return crusher->tileIndexWhenGet;
    return tileIndex;
}

// A layer above the element that takes the reservation: its hit point and the element's lock.
bool ReserveOnLayer(ElementSprite& element, ElementSprite* layer, bool isSide, bool& refused) {
    // There are three outcomes. True means the layer took the hit. False with refused set means a
    // side hit was turned away and the caller must stop. False with refused untouched means there
    // is no layer, or a spent one, and the caller goes on to the next.
    if (!layer) return false;
    if (isSide && !layer->Excel_IsCanBeSide()) {
        refused = true;
        return false;
    }
    // A layer at zero has all its hits promised already, so a further hit passes through to what
    // lies beneath.
    if (layer->Hp() <= 0) return false;
    layer->SubHp();
    // The lock goes on the element rather than the layer, so the piece stays put while the layer's
    // hit is pending.
    element.LockCount(element.LockCount() + 1);
    return true;
}

// The design row of the element worn down to hp: its id with the full hit points' number replaced.
const ElementVo& RowAtHp(const ElementVo& row, const std::string& voId, int hp) {
    // With 3 full hit points, hp 2 and an id such as box_3, the row looked up is box_2. Every
    // occurrence of the number is replaced, and the search resumes behind the inserted text so
    // that fresh digits are not matched again.
    const std::string full = std::to_string(row.Hp);
    std::string id = voId;
    for (size_t at = id.find(full); at != std::string::npos; at = id.find(full, at + 1)) {
        id.replace(at, full.size(), std::to_string(hp));
        at += std::to_string(hp).size() - 1;
    }
    const auto* found = ElementExcel::Instance().items.Find(id);
    // An id without a row falls back to the full-health row, so the caller has weights to read in
    // either case.
    return found && *found ? **found : row;
}

}  // namespace

// Each Add and Multi pair describes a straight line over the speeds from kDropSpeedOneGrid to
// kDropSpeedMax: Add is the value at the slow end, Multi the rise per unit of speed. With a
// minimum of 2, a maximum of 10 and a span of 4, Multi is 2. The two speeds must differ, because
// span is the divisor. The lines are worked out here from the tuning of that moment, while
// ResetElementData rereads only the starting speed.
ElementSprite::ElementSprite() {
    const MotionTuning& tune = MotionTuning::Live();
    const float span = tune.kDropSpeedMax - QMC::kDropSpeedOneGrid;
    speed = tune.kDropSpeedInit;
    DropPosAddParam = QMC::kTileSizeY * tune.minPosOff;
    DropPosMultiParam = (QMC::kTileSizeY * tune.maxPosOff - DropPosAddParam) / span;
    DropPosTAddParam = tune.minPosOffT;
    DropPosTMultiParam = (tune.maxPosOffT - tune.minPosOffT) / span;
    DropRotateAddParam = tune.minRotOff;
    DropRotateMultiParam = (tune.maxRotOff - tune.minRotOff) / span;
    DropRotateTAddParam = tune.minRotOffT;
    DropRotateTMultiParam = (tune.maxRotOffT - tune.minRotOffT) / span;
}

// --- Lifecycle ------------------------------------------------------------------------------------------------------

void ElementSprite::Awake() {
    Super::Awake();
    // The element takes the shared counter's current number and leaves the next one for whoever
    // follows. ResetElementData does not touch it.
    obIdx = LevelLogic::Id666()++;
    if constexpr (QMC::useLogicDropEndMove) dropAnimRoot = GetNode().Find("root");
}

void ElementSprite::OnEnable() {
    Super::OnEnable();
    // The same reset also runs on the way into the pool; repeating it here clears whatever was
    // written to the piece while it rested.
    ResetElementData();
    // The watchdog times this life only: a piece taken from the pool starts with no stretch behind it.
    debugLockSince_ = debugHpApartSince_ = debugMoveSince_ = debugOffBoardSince_ = 0;
    if constexpr (DebugMgr::IsDevMode()) ElementStackTraces::Forget(GetNode());
    Wake();
}

void ElementSprite::OnDisable() {
    ResetSpriteRenderer();
    StopMoveTweenAnim();
}

void ElementSprite::ResetElementData() {
    // The change is noted by hand because _lockCount is written directly below, past the setter
    // that would note it. Hit points and tileIndex are left alone: Destroyed and Collected still
    // read the cell after this reset has run.
    NoteElementChange(*this);
    _lockCount = 0;
    isPlaneLock = false;
    IsMoving(false);
    isExchanging = false;
    isMainElementWhenGenSpecial = false;
    isFinishRewardElement = false;
    changeWithElementIndex = -1;
    speed = MotionTuning::Live().kDropSpeedInit;
    _currentMovePointIndex = -1;
    nextMovePointIndex = -1;
    pointKept_ = false;
    isDropMoving = false;
    dropEndDir = DirectionType::None;
    IsSpawnFinish = false;
    IsReparing = false;
    isSpecialCreateByColor = false;
    LockedByColorBall(false);
}

void ElementSprite::MarkDestryAndReturnPool() {
    // A move still under way is reported but does not stop the return; the reset below clears the
    // flag.
    if (IsMoving())
        Log::Error("MarkAndReturnToPool Error tileIndex:{} this:{} IsMoving:{}", tileIndex, GetNode().Name(), true);
    // The count rises before the reset and the base call, so whatever they set off already finds
    // the old life ended. An ElementLife made at count 4 yields null from the moment this reads 5.
    ++returnToPoolTimes;
    ResetElementData();
    Super::MarkDestryAndReturnPool();
}

void ElementSprite::Init(int cell) {
    tileIndex = cell;
    IsHidden(false);
}

void ElementSprite::Preload() {
    // The pool is asked for only if the piece has a collect type, its design row lets it fly to
    // the target, and the running level lists that type among its targets.
    if (collectType == LevelCollectType::None || excel.isFlyToCollectTarget != 1) return;
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic || !logic->levelConfig || !logic->levelConfig->levelTargetConfig) return;
    if (!logic->levelConfig->levelTargetConfig->containLevelCollectType(collectType)) return;
    if (TilePool* pools = TilePool::Instance()) pools->SetCollectTargetPool(static_cast<int32_t>(collectType));
}

// --- Where and what -------------------------------------------------------------------------------------------------

int ElementSprite::Row() const { return TileU::GetRow(tileIndex); }
int ElementSprite::Col() const { return TileU::GetCol(tileIndex); }

bool ElementSprite::IsFiveColorType() const {
    const auto* flex = As<FlexSprite>(this);
    return flex && (FlexSprite::IsJewel(flex->flexType) || FlexSprite::IsPuzzle(flex->flexType));
}

// Either cell is enough: the piece's own or the one in changeWithElementIndex, where -1 means
// there is none.
bool ElementSprite::IsCarpet() const {
    return GroundU::IsCarpet(tileIndex) || (changeWithElementIndex != -1 && GroundU::IsCarpet(changeWithElementIndex));
}

// --- Status ---------------------------------------------------------------------------------------------------------

bool ElementSprite::IsStatus_CanMove() const { return !IsMoving() && LockCount() <= 0 && Hp() != 0 && !IsSpawnFinish; }

// Movement and hit points are not looked at here, unlike in IsStatus_CanMove, so a caller that
// cares about them has to ask separately.
bool ElementSprite::IsStatus_CanExchange() const {
    return !isExchanging && LockCount() <= 0 && excel.isExchangeable == 1 && !LockSwap;
}

// Locks are left out on purpose of the test: a piece locked by one reserved hit can still take
// another while Hp is not 0.
bool ElementSprite::IsStatus_CanBeAttack() const { return !IsMoving() && !isExchanging && Hp() != 0 && !IsSpawnFinish; }

// An Hp of -1 is hittable just like 1 and above; at 0 no hit is left to reserve.
bool ElementSprite::IsHp_CanBeAttack(bool) const { return !IsSpawnFinish && (Hp() >= 1 || Hp() == -1); }

bool ElementSprite::IsShowHp_CanBeAttack() const { return !IsSpawnFinish && ShowHp() > 0; }

// NutFruit2 is the exception to its design row: it takes side hits once a single hit point
// remains.
bool ElementSprite::Excel_IsCanBeSide() const {
    if (excel.isCanBeSide == 1) return true;
    const auto* flex = As<FlexSprite>(this);
    return flex && flex->flexType == FlexElementType::NutFruit2 && Hp() == 1;
}

void ElementSprite::LockCount(int value) {
    // One release too many stops at 0 instead of turning the count negative, which would swallow
    // the next lock.
    const int kept = value < 0 ? 0 : value;
    if (kept == _lockCount) return;
    const int before = _lockCount;
    _lockCount = kept;
    NoteElementChange(*this);
    // A resting piece reports nothing to update, so a changed lock has to wake it for the watchdog
    // to start or end its timing.
    Wake();
    if constexpr (DebugMgr::IsDevMode())
        ElementStackTraces::Note(GetNode(), kept == 0 && Hp() == ShowHp(),
                                 std::make_shared<QMStackTrace>(OptTypeOf(before, kept), kept, StackTrace::Capture(1)));
}

// --- Damage ---------------------------------------------------------------------------------------------------------

bool ElementSprite::PreSubHp(int cell, bool isSide) {
    // Reserves one hit, trying sky, cover, surround and then the element; the first taker ends the
    // search. True means a hit point is spent and the element carries one more lock, which has to
    // be released later. Take an element with Hp 2 under a cover with Hp 1, on a tile that stays
    // open to attack: the first call leaves the cover at 0 and one lock, the second passes the
    // spent cover and leaves Hp 1 and two locks. A cell of -1 means the element's own.
    if (cell == -1) cell = tileIndex;
    if (IsGuest()) return false;
    Tile* tile = TileMgr::GetTile(cell);
    if (!tile || !tile->IsStatus_CanBeAttack()) return false;

    if (Tile* skyTile = TileMgr::GetTile(HitCell(*this, cell))) {
        if (SkySprite* sky = skyTile->skySprite.Get()) {
            // A locked sky refuses, and a reservation below locks it, so the sky takes one pending
            // hit at a time. A table cloth or puzzle map refuses whatever its hit points.
            if ((isSide && !sky->Excel_IsCanBeSide()) || sky->LockCount() > 0 || IsA<TableCloth>(sky) ||
                IsA<PuzzleMap>(sky))
                return false;
            if (sky->Hp() >= 1) {
                // This is tested before anything is lowered, so a refusal leaves no hit point
                // spent and no lock behind.
                if (IsMoving()) {
                    Log::Error("tileIndex:{} 锁定错误：移动中被锁定，因为天空层可受击与自己不可受击冲突", cell);
                    return false;
                }
                sky->SubHp();
                sky->LockCount(sky->LockCount() + 1);
                LockCount(LockCount() + 1);
                return true;
            }
        } else if (skyTile->skySprite.IsSet()) {
            // The reference was set but no longer resolves, so the hit is refused instead of
            // falling through to the element.
            Log::Error("元素PreReduceHp失败：没有天空层 却还没有移除天空锁定 tileIndex:{}", cell);
            return false;
        }
    }

    // Cover and surround are looked up from the element's own cell, not from the cell passed in;
    // for the column kinds HitCell gives the same cell in both lookups.
    const int own = HitCell(*this, tileIndex);
    bool refused = false;
    if (ReserveOnLayer(*this, TileMgr::GetCover(own), isSide, refused)) return true;
    if (refused) return false;
    if (ReserveOnLayer(*this, TileMgr::GetSurround(own), isSide, refused)) return true;
    if (refused) return false;

    // These tests guard the element itself. A cover or surround has had its turn by now, so it can
    // take a hit even while the piece beneath is moving.
    if ((isSide && !Excel_IsCanBeSide()) || IsMoving() || isExchanging || excel.isCanBeAttack != 1 ||
        !IsHp_CanBeAttack(isSide))
        return false;
    SubHp();
    LockCount(LockCount() + 1);
    return true;
}

// Reserves a side hit and carries it out in one call, which is why the lock is given back straight
// away. The layers are then checked in the order PreSubHp used, and the element itself is struck
// only when neither a cover nor a surround lies on the cell.
void ElementSprite::BeSideAttacked(int atkedElementIndex, int) {
    if (!PreSubHp(atkedElementIndex, true)) return;
    LockCount(LockCount() - 1);
    if (SkySprite* sky = TileMgr::GetSky(tileIndex); sky && sky->excel.isCanDestroy == 1) {
        MapDestroyU::DestroySky(tileIndex);
        return;
    }
    if (CoverSprite* cover = TileMgr::GetCover(tileIndex); cover && cover->excel.isCanDestroy == 1) {
        if (cover->Excel_IsCanBeSide()) MapDestroyU::DestroyCover(tileIndex);
        return;
    }
    if (!TileMgr::IsCovered(tileIndex) && !TileMgr::IsSurround(tileIndex))
        BeAttacked(atkedElementIndex, 0, true, false);
}

// Carries out a hit already taken from Hp, so only ShowHp drops here: going from 2 to 1 redraws
// the worn piece, going from 1 to 0 destroys it.
void ElementSprite::BeAttacked(int, float delay, bool, bool isMatched) {
    AddOrder_ByAtk(0.5f);
    ShowHp(ShowHp() - 1);
    if (ShowHp() > 0) {
        UpdateElementSprite();
    } else if (ShowHp() == 0) {
        if (delay < kNoDelay) {
            Destroyed();
            // Collected runs after the piece went back to its pool, so the return must leave its
            // collect type, position and cell readable.
            if (LevelTargetMgr::IsNeedCollect(collectType, false)) Collected();
        } else {
            // The element may have been recycled meanwhile; a later piece in its place is not this one.
            const int recycled = returnToPoolTimes;
            After(delay, [this, recycled] {
                if (returnToPoolTimes != recycled) return;
                Destroyed();
                if (LevelTargetMgr::IsNeedCollect(collectType, false)) Collected();
            });
        }
    }
    PlaySound_BeAttacked();
    LevelLogic* logic = LevelLogic::Instance();
    // From here on red jewels are counted for the stage reward. Matched hits do not count, nor do
    // hits after isNormalAwardTimeStart is set.
    if ((logic && logic->isNormalAwardTimeStart) || isMatched) return;
    const auto* flex = As<FlexSprite>(this);
    if (flex && flex->flexType == FlexElementType::Jewel_Red && StageRewardLogic::IsCollecting_Red()) {
        ++GameMgr::clearRedJewelCountInOneLevel();
        if (LevelSceneUI* screen = LevelSceneUI::Instance()) screen->ShowCollectItemAni(tileIndex, 1);
    }
}

// The collection check comes first because it needs the world position before the piece leaves for
// its pool. Only a piece that is not a guest clears its cell; a guest would wipe out whichever
// piece stands there now.
void ElementSprite::Destroyed() {
    CheckIsCollectedByElement();
    MarkDestryAndReturnPool();
    LevelLogic* logic = LevelLogic::Instance();
    if (!IsGuest() && logic) {
        // The cell is emptied before its drop time is set. At pass time 12 with a delay of 0.3,
        // the cell's drop time becomes 12.3.
        logic->SetElementSprite(tileIndex, nullptr);
        if (UseBaseRemoveDeleyDropTime() && RemoveDeleyDropTime() > 0)
            TileMgr::SetDropTime(tileIndex, LevelLogicU::PassTime() + RemoveDeleyDropTime());
    }
    if (logic) logic->CountControl_Sub(*this);
}

bool ElementSprite::CheckIsCollectedByElement() {
    if (!LevelLogicU::IsNeedCollect(collectType)) return false;
    const bool fly = LevelLogicU::IsCollectNeedFlyToElement(excel.isFlyToCollectTarget == 1, collectType);
    LevelLogicU::CollectedElementTarget(collectType, GetNode().WorldPosition(), fly, kCollectByElementScale);
    return true;
}

void ElementSprite::Collected() {
    const int index = GoalIconU::CountGoal(*this);
    // An index of -1 ends the call before an icon is taken, so no icon is left without a flight.
    if (index == -1) return;
    Node* icon = GoalIconU::Take(*this);
    LevelLogic* logic = LevelLogic::Instance();
    if (!icon || !logic) return;
    GoalIconU::Show(*icon, GetNode().WorldPosition() + CollectedIconOffset(), CollectedScale());
    logic->MoveToUIGoalItem(icon, collectType, index, Col() > kFlyLeftFromCol, true);
}

// A piece whose hits are all reserved weighs 0, so a plane is not spent on it. A worn piece uses
// the row for its remaining hit points. With Weight 5 and TargetWeight 20, it weighs 25 while its
// type is still needed and 5 otherwise.
int ElementSprite::GetPlaneTargetWeight(int) {
    if (Hp() < 1 && excel.Hp > 0) return 0;
    const ElementVo& row = Hp() < excel.Hp ? RowAtHp(excel, voId, Hp()) : excel;
    return row.Weight + (LevelTargetMgr::IsNeedCollect(collectType, false) ? row.TargetWeight : 0);
}

// --- Taps -----------------------------------------------------------------------------------------------------------

void ElementSprite::PressUp(int clickTileIndex) {
    OnPressUp();
    ++pressCount;
    // A count below zero swallows presses: from -1 the first press reaches 0 and is dropped, the
    // second reaches 1 and acts. From 0 the first press acts.
    if (pressCount <= 0) return;
    pressCount = 0;
    PressUpClick(clickTileIndex);
}

void ElementSprite::TouchClick(int downIndex) {
    clickElementIndex = downIndex;
    OnTouchClick();
}

void ElementSprite::OnTouchClick() {
    ClipPlayer* clips = animator.Get();
    if (clips && clips->Enabled()) clips->SetTrigger("CommonShakeClip_1");
}

bool ElementSprite::IsCanClickToActive() const {
    const auto* special = As<SpecialSprite>(this);
    return special && special->specialType != SpecialElementType::None;
}

void ElementSprite::PressUpClick(int clickIndex) {
    clickElementIndex = clickIndex;
    if (IsA<FlexSprite>(this)) OnTouchClick();
    auto* special = As<SpecialSprite>(this);
    LevelLogic* logic = LevelLogic::Instance();
    if (!special || !IsCanClickToActive() || !logic || GuideMgr::IsInCombineSpecialGuide()) return;
    const bool colourBall = special->specialType == SpecialElementType::SpecialColor;
    // Like the tests above it, this one has to precede PreSubHp, which spends a hit point and adds
    // a lock that a later refusal would leave behind.
    if (colourBall && logic->GetMaxColorType() == -1) return;
    if (IsGuest() || !PreSubHp(clickIndex, false)) return;

    std::shared_ptr<Combo> combo;
    switch (special->specialType) {
        case SpecialElementType::SpecialPlane:
            combo = std::make_shared<PlaneAndJewelCombo>();
            break;
        case SpecialElementType::SpecialBomb:
            combo = std::make_shared<BombAndJewelCombo>();
            break;
        case SpecialElementType::SpecialColor:
            // Both colour balls share one specialType, so the class tells them apart. The first
            // arm names shared_ptr<Combo> because the two arms of the conditional need a common
            // type.
            combo = IsA<SuperSpecialColor>(special)
                        ? std::shared_ptr<Combo>(std::make_shared<SuperColorAndJewelCombo>())
                        : std::make_shared<ColorAndJewelCombo>();
            break;
        default:
            // Every type not named above lands here; None was already turned away by
            // IsCanClickToActive.
            combo = std::make_shared<RowColAndJewelCombo>();
            break;
    }
    // The tapped piece must be in the combo before ActiveSpecial runs.
    combo->elementSpriteA = this;
    special->OtherActiveSpecial();
    combo->ActiveSpecial(false, -1);
    // The board is busy from the tap on, not from the next frame's check: whatever waits for it to rest (the next
    // guide step, a hint, the end of the level) must not take this frame for a quiet one.
    logic->IsRepairingMap(true);

    // The step is charged only after the special has fired, so a tap refused by any test above
    // costs nothing.
    logic->PerformCostStep();
    logic->OperateAftPerformCostLife();
    ++GuideData::Instance().totalClickSpecialCount;
    logic->ShouldMoveConveyor = true;
    ObserverMgr::Notify("TileGuideOver");
}

// --- Developer watchdog ---------------------------------------------------------------------------------------------

bool ElementSprite::HasNothingToUpdate() const {
    // A running drop needs the update in every build; in player builds it is the only thing that
    // does.
    if (isDropMoving) return false;
    // The watchdog rests too once nothing it watches holds and it has timed nothing since its last look: a
    // stretch that ended later in the same update is forgotten by the next update, not by a wake.
    if constexpr (DebugMgr::IsDevMode())
        return LockCount() == 0 && Hp() == ShowHp() && !IsMoving() && !(IsGuest() && !isDestory) &&
               debugLockSince_ == 0 && debugHpApartSince_ == 0 && debugMoveSince_ == 0 && debugOffBoardSince_ == 0;
    return true;
}

// The search begins at the parent so that the element does not find itself.
bool ElementSprite::HeldByAnother() const {
    const Node* holder = GetNode().Parent();
    return holder && holder->GetInParent<ElementSprite>() != nullptr;
}

void ElementSprite::UpdateDebug() {
    if constexpr (!DebugMgr::IsDevMode()) return;
    constexpr float kLockSeconds = 10, kHpSeconds = 10, kMoveSeconds = 5, kOffBoardSeconds = 5;
    const float now = LevelLogicU::PassTime();
    // since holds the pass time at which a state was first seen, and 0 means no stretch is
    // running. A report restarts the stretch, so a stuck piece is named once per limit and not on
    // every update: a lock seen from 100 is reported just after 110 and again just after 120.
    auto watch = [now](float& since, bool holds, float limit, auto report) {
        if (!holds) {
            since = 0;
            return;
        }
        if (since <= 0) since = now;
        if (now - since > limit) {
            report();
            since = now;
        }
    };
    // The count merely has to stay above 0 from look to look, so overlapping locks from several
    // hits are timed as one stretch.
    watch(debugLockSince_, LockCount() > 0, kLockSeconds, [&] {
        Log::Error("element {} at {} locked {} for over 10 s{}", GetNode().Name(), tileIndex, LockCount(),
                   ElementStackTraces::Text(GetNode()));
    });
    // The two differ normally between PreSubHp and BeAttacked; a lasting gap points to a reserved
    // hit that was not carried out.
    watch(debugHpApartSince_, Hp() != ShowHp(), kHpSeconds, [&] {
        Log::Error("element {} at {} Hp {} ShowHp {} for over 10 s{}", GetNode().Name(), tileIndex, Hp(), ShowHp(),
                   ElementStackTraces::Text(GetNode()));
    });
    watch(debugMoveSince_, IsMoving(), kMoveSeconds,
          [&] { Log::Error("element {} at {} moving for over 5 s", GetNode().Name(), tileIndex); });
    // A guest is excused while it is being destroyed, sits under another element's node or is held
    // by a combo. IsHeld comes last because it searches the list of holds.
    watch(debugOffBoardSince_, IsGuest() && !isDestory && !HeldByAnother() && !ComboHolds::IsHeld(*this),
          kOffBoardSeconds, [&] { Log::Error("element {} off the board for over 5 s", GetNode().Name()); });
}

}  // namespace vr
