// Elements thrown onto the board by obstacles that break (an incubator's penguins, a big candy's two-cell gummy, a
// gummy's small gummies): each is made, its target cells locked, flown along a curve and handed its cells. And the
// layers other features lay over a list of cells at once (blankets, flower floors, clouds), and the finish of every
// shoe box once the shoe goal is met.
#include "app/AudioMgr.h"
#include "board/grid/GroundU.h"
#include "board/grid/MapU.h"
#include "board/grid/SkyU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/EventBus.h"
#include "core/NamePrefab.h"
#include "core/ObjectPool.h"
#include "core/ObserverMgr.h"
#include "core/QMC.h"
#include "elements/ElementSpliceU.h"
#include "elements/layers/Blanket.h"
#include "elements/layers/Cloud.h"
#include "elements/layers/FlowerFloor.h"
#include "elements/obstacles/LargeConfigs.h"
#include "elements/obstacles/barriers/ShoeBox.h"
#include "elements/obstacles/barriers/SmallCandy.h"
#include "elements/obstacles/large/LargeSpriteU.h"
#include "elements/obstacles/large/MidCandy.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "play/build/BuildU.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelLogicU.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/TilePool.h"
#include "ui/tween/TweenEx.h"
#include "ui/tween/TweenMakeU.h"

#include <memory>

namespace vr {
namespace {

// A thrown element flies above everything on the board.
constexpr int kFlightOrder = 21000;
// Offsets of a throw's control point: kArcSide from the midpoint between start and end, kArcLift
// from the height of the start. ThrowArcPoint chooses their signs.
constexpr float kArcSide = 1.0f;
constexpr float kArcLift = 3.5f;

// The penguin's swell, hold and shrink add up to its flight: 5/24 + 2/24 + 13/24 = 20/24 = 5/6 s,
// so it is back at scale 1 just as it lands. Change one and the others have to follow.
constexpr float kPenguinFlight = 5.0f / 6.0f;
constexpr float kPenguinSwell = 1.35f, kPenguinSwellTime = 5.0f / 24.0f, kPenguinHold = 1.0f / 12.0f,
                kPenguinShrinkTime = 13.0f / 24.0f;
// The cell gets the penguin at about 0.77 s, shortly before the flight ends at 0.83 s, and stays
// locked until about 1.03 s, 0.2 s after the landing.
constexpr float kPenguinHandOver = 23.0f / 30.0f;
constexpr float kPenguinUnlock = 31.0f / 30.0f;

constexpr float kGummyScale = 0.82f;
// Three timelines of 0.6 s run side by side for the small gummy: the flight, the scaling (0.15 +
// 0.06 + 0.39) and the turning (0.06 + 0.48 + 0.06).
constexpr float kSmallFlight = 0.6f;
constexpr float kSmallSwell = 1.2f, kSmallSwellTime = 0.15f, kSmallHold = 0.06f, kSmallShrinkTime = 0.39f;
constexpr float kSmallTurnWait = 0.06f, kSmallTurn = -20.0f, kSmallTurnTime = 0.48f, kSmallTurnBack = 0.06f;

constexpr float kMidStartWait = 0.0375f, kMidSwell = 1.2f, kMidSwellTime = 0.15f, kMidHold = 0.375f,
                kMidShrinkTime = 0.15f;
constexpr float kMidFlightStart = 0.1f, kMidFlight = 0.75f, kMidQuarterTurnTime = 0.6f;
constexpr float kMidTurnWait = 0.075f, kMidTurn = -20.0f, kMidTurnTime = 0.6f, kMidTurnBack = 0.075f;
constexpr float kMidHandOver = 0.8f, kMidUnlockAfter = 0.05f;

// Layer goals grow and their slot is redrawn a moment after a layer is laid by list.
constexpr float kGoalRefreshDelay = 0.1f;

constexpr std::string_view kPenguinThrowSound = "LevelScene/Incubator_Penguin_Throw";
constexpr std::string_view kPenguinLandSound = "LevelScene/Incubator_Penguin_Land";
constexpr std::string_view kSmallThrowSound = "LevelScene/Gummy_Gummy_Throw";
constexpr std::string_view kMidThrowSound = "LevelScene/Gummy_2Pack_Throw";

// Flies the node along a path over the duration: a value from 0 to 1 drives the path.
Tween Fly(Node& node, std::function<glm::vec3(float)> path, float duration) {
    // The reading and the writing closure both outlive this call, so they share the progress
    // through a shared_ptr. The node is held by Ref and looked up at each step, so a step after
    // the node has gone moves nothing.
    auto progress = std::make_shared<float>(0.0f);
    Ref<Node> flying(node);
    return TweenMakeU::MakeValueTween([progress] { return *progress; },
                                      [progress, flying, path = std::move(path)](float x) {
                                          *progress = x;
                                          if (Node* n = flying.Get()) n->SetWorldPosition(path(x));
                                      },
                                      1.0f, duration)
        .SetTarget(node);
}

// A throw locks its target as soon as the element exists and unlocks it after the hand-over, so
// the cell stays reserved during the flight. An index without a tile is ignored, here and in
// Unlock.
void Lock(int tileIndex) {
    if (Tile* tile = TileMgr::GetTile(tileIndex)) tile->LockTile(TileLockType::CreatElement);
}

void Unlock(int tileIndex) {
    if (Tile* tile = TileMgr::GetTile(tileIndex)) tile->UnlockTile(TileLockType::CreatElement);
}

// The cell list a layer event carries as its first argument; none for an empty argument array.
const std::vector<int>* CellsOf(const EventArgs& args) {
    return args.empty() ? nullptr : EventArg<std::vector<int>>(args, 0);
}

// The layer goal grew: its slot on the goal panel is redrawn a moment later.
void RefreshGoalSoon(LevelLogic& logic, LevelCollectType type) {
    logic.After(kGoalRefreshDelay, [type] {
        ObserverMgr::Notify_WithArray("LevelUI_RefreshTarget", LevelTargetUI::GetLevelTargetIndex(type), false);
    });
}

// The cell's piece has a hit reserved that has not landed yet. A hit lands on the cell's top layer, so a cloud laid
// over it meanwhile would take the hit and leave the piece at no hit points, never to go.
bool HitOnItsWay(int tileIndex) {
    // With Hp 0 and ShowHp 1 a hit is still travelling and the answer is true; with both at 1 it
    // is false, as it is for a cell without an element.
    const ElementSprite* element = TileMgr::GetElementSprite(tileIndex);
    return element && element->Hp() < element->ShowHp();
}

void GrowGoal(const LevelConfig& level, LevelCollectType type, int count) {
    if (level.levelTargetConfig && count != 0) level.levelTargetConfig->addCollectTypeCount(type, count);
}

}  // namespace

// A quadratic Bezier curve, for x from 0 to 1. The control point leans toward the side of the end,
// to the right when both share a column, and lies above the start when the end is level or lower,
// else below it. From (0, 0) to (4, -2) it is (3, 3.5), which puts x = 0.5 at (2.5, 1.25).
glm::vec3 LevelLogic::ThrowArcPoint(glm::vec3 start, glm::vec3 end, float x) {
    const glm::vec3 control{(start.x + end.x) * 0.5f + (end.x < start.x ? -kArcSide : kArcSide),
                            start.y + (end.y <= start.y ? kArcLift : -kArcLift), 0.0f};
    const float u = 1.0f - x;
    return u * u * start + 2.0f * x * u * control + x * x * end;
}

// --- Throws ---------------------------------------------------------------------------------------------------------

ElementSprite* LevelLogic::createFlexSprite_Penguin_ByPool(const ElementConfig& elementConfig, int tileIndex) {
    // The two random types need a colour chosen and take their own way. The others come straight
    // from their pool, and null comes back when there is no pool, no shipped prefab or no element
    // on the node. Init is told the target cell here, but CreatePenguin gives the cell its element
    // only later.
    const FlexElementType type = elementConfig.flexType;
    if (type == FlexElementType::Jewel_Random || type == FlexElementType::BubbleMachine_Random)
        return CreateFlexSprite_RandomColor_ByPool(tileIndex, true, nullptr);
    TilePool* pools = TilePool::Instance();
    if (!pools || !BuildU::IsShipped(NamePrefab::GetPrefabFullPath(type))) return nullptr;
    Node* node = BuildU::Take(pools->GetFlexSpritePool(type));
    ElementSprite* element = node ? node->Get<ElementSprite>() : nullptr;
    if (element) element->Init(tileIndex);
    return element;
}

void LevelLogic::CreatePenguin(int startIndex, int endIndex) {
    AudioMgr::PlaySound(kPenguinThrowSound, 1);
    ElementConfig record;
    // Bird is the penguin's flex type, so the pooled branch of createFlexSprite_Penguin_ByPool
    // serves it.
    record.tileIndex = endIndex;
    record.flexType = FlexElementType::Bird;
    ElementSprite* penguin = createFlexSprite_Penguin_ByPool(record, endIndex);
    if (!penguin) return;
    Node& node = penguin->GetNode();
    node.SetWorldPosition(LargeSpriteU::GetElementPos(startIndex, 2, 2));
    penguin->AddOrder(kFlightOrder);
    // Locked only after the null check above, since a throw that made no penguin would have
    // nothing to unlock the cell later.
    Lock(endIndex);

    const glm::vec3 from = MapU::GetTilePosition(startIndex), to = MapU::GetTilePosition(endIndex);
    Fly(
        node, [from, to](float x) { return ThrowArcPoint(from, to, x); }, kPenguinFlight)
        .OnComplete([] { AudioMgr::PlaySound(kPenguinLandSound, 1); });
    TweenMakeU::MakeSequence()
        .Append(TweenEx::ScaleToU(&node, kPenguinSwell, kPenguinSwellTime))
        .AppendInterval(kPenguinHold)
        .Append(TweenEx::ScaleToU(&node, 1.0f, kPenguinShrinkTime))
        .SetTarget(node);

    // A Ref alone does not tell whether a pooled element has been returned and taken again for
    // another cell. The count of returns does: if it differs from the one noted here, the delayed
    // steps leave the element alone.
    const int life = penguin->returnToPoolTimes;
    Ref<ElementSprite> thrown(penguin);
    penguin->After(kPenguinHandOver, [thrown, life, endIndex] {
        ElementSprite* p = thrown.Get();
        LevelLogic* logic = LevelLogic::Instance();
        if (!p || p->returnToPoolTimes != life || !logic) return;
        // Whatever the cell still holds is cleared first, then the penguin becomes its element;
        // the other way round, the clearing would meet the penguin itself.
        LevelLogicU::DestroyTileElementAmongLock(endIndex);
        logic->SetElementSprite(endIndex, p, false);
    });
    penguin->After(kPenguinUnlock, [thrown, life, endIndex] {
        // The unlock does not depend on the penguin still being in the same life. Only the drawing
        // order does: it is lowered by the amount that was added at the start, so a reused element
        // must not get it.
        Unlock(endIndex);
        if (ElementSprite* p = thrown.Get(); p && p->returnToPoolTimes == life) p->AddOrder(-kFlightOrder);
    });
}

// Unlike the penguin, the small gummy does everything at the end of its flight: unlocking,
// hand-over, order and landing animation all hang on the completion of that one tween.
void LevelLogic::CreateSmallGummy(int startIndex, int endIndex) {
    AudioMgr::PlaySound(kSmallThrowSound, 1);
    ElementConfig record;
    record.tileIndex = endIndex;
    record.barrierType = BarrierElementType::SmallCandy;
    // Tested before anything is taken from a pool or locked, so a missing prefab leaves the board
    // as it was, though the throw sound has already been played.
    if (!BuildU::IsShipped(NamePrefab::GetPrefabFullPath(record.barrierType))) return;
    ElementSprite* gummy = CreateBarrierSprite_ByPool(record, endIndex);
    if (!gummy) return;
    Node& node = gummy->GetNode();
    node.SetWorldPosition(MapU::GetTilePosition(startIndex));
    node.SetLocalScale(kGummyScale);
    gummy->AddOrder(kFlightOrder);
    Lock(endIndex);

    const int life = gummy->returnToPoolTimes;
    Ref<ElementSprite> thrown(gummy);
    const glm::vec3 from = MapU::GetTilePosition(startIndex), to = MapU::GetTilePosition(endIndex);
    Fly(
        node, [from, to](float x) { return ThrowArcPoint(from, to, x); }, kSmallFlight)
        .SetEase(Ease::InSine)
        .OnComplete([thrown, life, endIndex] {
            ElementSprite* g = thrown.Get();
            LevelLogic* logic = LevelLogic::Instance();
            // Comes before the early return, or a gummy that went back to its pool in flight would
            // leave the target locked.
            Unlock(endIndex);
            if (!g || g->returnToPoolTimes != life || !logic) return;
            LevelLogicU::DestroyTileElementAmongLock(endIndex);
            logic->SetElementSprite(endIndex, g, false);
            g->AddOrder(-kFlightOrder);
            // The kind is tested before the static_cast, because the pool call only promises an
            // ElementSprite.
            if (g->Kind().IsA(SmallCandy::StaticKind())) static_cast<SmallCandy*>(g)->PlayFlyEndAnimation();
            // A new piece now sits on the board, so the match check is asked for after the
            // hand-over, when it can find the gummy in its cell.
            LevelLogic::isNeedCheckMatch() = true;
        });
    TweenMakeU::MakeSequence()
        .Append(TweenEx::ScaleToU(&node, kSmallSwell, kSmallSwellTime))
        .AppendInterval(kSmallHold)
        .Append(TweenEx::ScaleToU(&node, 1.0f, kSmallShrinkTime))
        .SetTarget(node);
    // Tilts the gummy by 20 degrees during most of the flight and sets it upright in the last 0.06
    // s, so that it lands straight.
    TweenMakeU::MakeSequence()
        .AppendInterval(kSmallTurnWait)
        .Append(TweenEx::RotateToU(&node, {0.0f, 0.0f, kSmallTurn}, kSmallTurnTime))
        .Append(TweenEx::RotateToU(&node, {0.0f, 0.0f, 0.0f}, kSmallTurnBack))
        .SetTarget(node);
}

// Throws one gummy that covers two cells. Both cells are locked, filled and unlocked together, and
// the element's own timers drive the hand-over and the landing, separately from the tweens.
void LevelLogic::CreateMidGummy(glm::vec3 startPos, DirectionType directionType, int tileIndex1, int tileIndex2) {
    AudioMgr::PlaySound(kMidThrowSound, 1);
    TilePool* pools = TilePool::Instance();
    const LargeElementType kind = LargeElementType::MidCandy2;
    if (!pools || !BuildU::IsShipped(NamePrefab::GetPrefabFullPath(kind))) return;
    Node* node = BuildU::Take(pools->GetLargeSpritePool(kind));
    auto* gummy = node ? node->Get<MidCandy>() : nullptr;
    if (!gummy) {
        Log::Error("CreateMidGummy: the pool of {} gives no two-cell gummy", EnumName(kind));
        return;
    }
    node->SetWorldPosition(startPos);
    node->SetLocalScale(kGummyScale);
    gummy->AddOrder(kFlightOrder);
    // The record is shared with the gummy through Init; the list of covered cells is read from it
    // further down and copied into the hand-over.
    auto record = std::make_shared<MidCandyConfig>(directionType, kind, tileIndex1, tileIndex2);
    gummy->Init(record);
    gummy->InitDir(directionType);
    Lock(tileIndex1);
    Lock(tileIndex2);

    glm::vec3 end{0.0f};
    // The target is the place of a footprint two cells wide or two cells high, counted from
    // tileIndex1, not the middle of a single cell.
    if (directionType == DirectionType::Horizontal)
        end = LargeSpriteU::GetElementPos(tileIndex1, 2, 1);
    else if (directionType == DirectionType::Vertical)
        end = LargeSpriteU::GetElementPos(tileIndex1, 1, 2);
    // A cubic curve whose first control point is the start itself, so the gummy sets off gently.
    // The bend lies below or above the start at the height of the end, so the gummy moves mostly
    // vertically at first and arrives sideways. From (0, 0) to (4, -2) the bend is (0, -2) and x =
    // 0.5 gives (0.5, -1).
    const glm::vec3 bend{startPos.x, end.y, 0.0f};
    const auto path = [startPos, bend, end](float x) {
        const float u = 1.0f - x;
        return u * u * u * startPos + 3.0f * x * u * u * startPos + 3.0f * x * x * u * bend + x * x * x * end;
    };

    Sequence swell = TweenMakeU::MakeSequence();
    swell.AppendInterval(kMidStartWait)
        .Append(TweenEx::ScaleToU(node, kMidSwell, kMidSwellTime))
        .AppendInterval(kMidHold)
        .Append(TweenEx::ScaleToU(node, 1.0f, kMidShrinkTime));
    // Insert sets the flight at 0.1 s on the sequence's own clock, beside the scaling; Append
    // would start it only once the scaling is over, at 0.7125 s.
    swell.Insert(kMidFlightStart, Fly(*node, path, kMidFlight).SetEase(Ease::InSine));
    // A horizontal gummy makes a quarter turn and keeps it, while a vertical one only tilts by 20
    // degrees and swings back to upright.
    if (directionType == DirectionType::Horizontal)
        swell.Insert(kMidFlightStart, TweenEx::RotateToU(node, {0.0f, 0.0f, 90.0f}, kMidQuarterTurnTime));
    else
        TweenMakeU::MakeSequence()
            .AppendInterval(kMidTurnWait)
            .Append(TweenEx::RotateToU(node, {0.0f, 0.0f, kMidTurn}, kMidTurnTime))
            .Append(TweenEx::RotateToU(node, {0.0f, 0.0f, 0.0f}, kMidTurnBack))
            .SetTarget(*node);
    swell.SetTarget(*node);

    const int life = gummy->returnToPoolTimes;
    Ref<MidCandy> thrown(gummy);
    const std::vector<int> area = record->areaIndexList;
    gummy->After(kMidHandOver, [thrown, life, area, tileIndex1, tileIndex2] {
        MidCandy* g = thrown.Get();
        if (!g || g->returnToPoolTimes != life) return;
        // All covered cells are emptied before the gummy is set over the whole area, so no
        // clearing can hit the new gummy through one of its own cells.
        for (int cell : area) LevelLogicU::DestroyTileElementAmongLock(cell);
        LargeSpriteU::SetAreaElementSprite(area, g);
        // Started from within the hand-over, so the cells cannot open before the gummy owns them.
        g->After(kMidUnlockAfter, [tileIndex1, tileIndex2] {
            Unlock(tileIndex1);
            Unlock(tileIndex2);
        });
    });
    // At 0.1 + 0.75 = 0.85 s the flight is over, and the gummy drops back to its board order.
    gummy->After(kMidFlightStart + kMidFlight, [thrown, life] {
        MidCandy* g = thrown.Get();
        if (!g || g->returnToPoolTimes != life) return;
        g->PlayFlyEndAnimation();
        g->AddOrder(-kFlightOrder);
        LevelLogic::isNeedCheckMatch() = true;
    });
}

// --- Events the controller hears, and layers laid by list
// --------------------------------------------------------------------------------------------

void LevelLogic::OnEnable() {
    Super::OnEnable();
    // The new-element window says so as it closes, and the start boosters go on the board then.
    ObserverMgr::Add_Bool("CheckIsUsedStartItem", this, &LevelLogic::CheckIsFirstStepUseStartItem);
    // The event names are keys and must match their senders letter for letter, even where the
    // handler speaks of something else: this one says glass and lays blankets. A handler added
    // here also needs its removal in OnDisable.
    ObserverMgr::Add_WithArray("CreateGlassByList", this, &LevelLogic::CreateBlanketByList);
    ObserverMgr::Add_WithArray("CreateLuckyCloverFloorByList", this, &LevelLogic::CreateLuckyFloverFloorByList);
    ObserverMgr::Add_WithArray("CreateCottonCandyByList", this, &LevelLogic::CreateCottonCandyByList);
    ObserverMgr::Add_WithArray("LevelUI_OnItemButton", this, &LevelLogic::OnBoosterButtonClick);
    ObserverMgr::Add_WithArray("LevelLogic_StopBoundsTime", this, &LevelLogic::StopBonusTimeCoroutine);
}

void LevelLogic::OnDisable() {
    // Removes the same name and method pairs that OnEnable added, and the base class goes last, in
    // the reverse of OnEnable.
    ObserverMgr::Remove_Bool("CheckIsUsedStartItem", this, &LevelLogic::CheckIsFirstStepUseStartItem);
    ObserverMgr::Remove_WithArray("CreateGlassByList", this, &LevelLogic::CreateBlanketByList);
    ObserverMgr::Remove_WithArray("CreateLuckyCloverFloorByList", this, &LevelLogic::CreateLuckyFloverFloorByList);
    ObserverMgr::Remove_WithArray("CreateCottonCandyByList", this, &LevelLogic::CreateCottonCandyByList);
    ObserverMgr::Remove_WithArray("LevelUI_OnItemButton", this, &LevelLogic::OnBoosterButtonClick);
    ObserverMgr::Remove_WithArray("LevelLogic_StopBoundsTime", this, &LevelLogic::StopBonusTimeCoroutine);
    Super::OnDisable();
}

// Lays a fresh blanket on each listed cell, in place of one that is already there. Does nothing
// without a cell list, a tile pool or a level config.
void LevelLogic::CreateBlanketByList(const EventArgs& args) {
    const std::vector<int>* cells = CellsOf(args);
    TilePool* pools = TilePool::Instance();
    if (!cells || !pools || !levelConfig) return;
    const GroundType kind = GroundType::Blanket2;
    if (!BuildU::IsShipped(NamePrefab::GetPrefabFullPath(kind))) return;
    int replaced = 0;
    for (int cell : *cells) {
        if (GroundU::IsBlanket(cell)) {
            // The old blanket is fetched and sent back to its pool while the cell still knows it;
            // RemoveBlanket then takes it off the cell.
            if (GroundSprite* old = TileMgr::GetGround(cell)) old->MarkDestryAndReturnPool();
            GroundU::RemoveBlanket(cell);
            ++replaced;
        }
        Node* node = BuildU::Take(pools->GetGroundPool(kind));
        auto* blanket = node ? node->Get<Blanket>() : nullptr;
        if (!blanket) continue;
        blanket->Init(cell);
        GroundU::AddBlanket(cell, blanket);
    }
    // Once, after the loop, so that the ground is joined up with the whole list in place.
    ElementSpliceU::RefreshAllGround();
    // A replaced blanket was already part of the goal, so only the rest counts: 9 cells of which 2
    // had one raise it by 7.
    GrowGoal(*levelConfig, LevelCollectType::Blanket, static_cast<int>(cells->size()) - replaced);
    RefreshGoalSoon(*this, LevelCollectType::Blanket);
}

// Follows the same steps as CreateBlanketByList for flower floors, which also start their idle
// animation, and redraws their frame once at the end.
void LevelLogic::CreateLuckyFloverFloorByList(const EventArgs& args) {
    const std::vector<int>* cells = CellsOf(args);
    TilePool* pools = TilePool::Instance();
    if (!cells || !pools || !levelConfig) return;
    const GroundType kind = GroundType::FlowerFloor;
    if (!BuildU::IsShipped(NamePrefab::GetPrefabFullPath(kind))) return;
    int replaced = 0;
    for (int cell : *cells) {
        if (GroundU::IsFlowerFloor(cell)) {
            if (GroundSprite* old = TileMgr::GetGround(cell)) old->MarkDestryAndReturnPool();
            GroundU::RemoveLuckyCloverLeaf(cell);
            ++replaced;
        }
        Node* node = BuildU::Take(pools->GetGroundPool(kind));
        auto* floor = node ? node->Get<FlowerFloor>() : nullptr;
        if (!floor) continue;
        floor->Init(cell);
        floor->PlayIdleAni();
        GroundU::AddLuckyCloverLeaf(cell, floor);
    }
    GroundU::refreshFlowerFloorFrame();
    GrowGoal(*levelConfig, LevelCollectType::FlowerFloor, static_cast<int>(cells->size()) - replaced);
    RefreshGoalSoon(*this, LevelCollectType::FlowerFloor);
}

void LevelLogic::CreateCottonCandyByList(const EventArgs& args) {
    const std::vector<int>* cells = CellsOf(args);
    TilePool* pools = TilePool::Instance();
    if (!cells || !pools || !levelConfig) return;
    const SkyType kind = SkyType::Cloud;
    if (!BuildU::IsShipped(NamePrefab::GetPrefabFullPath(kind))) return;
    int added = 0;
    for (int cell : *cells) {
        // Clouds are never replaced: a cell that already has a sky layer is passed over, as is one
        // whose piece awaits a hit.
        if (TileMgr::IsSkyed(cell) || HitOnItsWay(cell)) continue;
        Node* node = BuildU::Take(pools->GetSkyPool(kind));
        auto* cloud = node ? node->Get<Cloud>() : nullptr;
        if (!cloud) continue;
        cloud->Init(cell);
        SkyU::AddCloudByRuntime(cell, cloud);
        ++added;
    }
    // Counts the clouds really laid: of 6 cells, one with a sky layer and one awaiting a hit leave
    // 4. With 0 the goal stays as it is, yet its slot is still redrawn.
    GrowGoal(*levelConfig, LevelCollectType::Cloud, added);
    RefreshGoalSoon(*this, LevelCollectType::Cloud);
}

void LevelLogic::ClearAllShoeBoxSprites() {
    for (int slot = QMC::kTileCount - 1; slot >= 0; --slot) {
        // A slot is a running number, not a tile index, so GetIndex translates it before the
        // lookup.
        ElementSprite* element = TileMgr::GetElementSprite(TileU::GetIndex(slot));
        if (element && element->Kind().IsA(ShoeBox::StaticKind())) static_cast<ShoeBox*>(element)->ClearDestroyed();
    }
}

}  // namespace vr
