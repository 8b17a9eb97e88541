// Board collectors: the picnic cloths, puzzle maps and punch boxes that take pieces of their kind before the goal
// panel does. A piece they want flies to them as a copy, along a curve that arcs above both ends, with a trail and a
// shadow; a puzzle colour flies as the jigsaw piece of the free cell of the map that it will fill. Also the forced
// removal of a locked cell's piece when an obstacle is made over it.
#include "app/GameMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/SkyU.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "core/ObjectPool.h"
#include "core/ObserverMgr.h"
#include "core/PlatformU.h"
#include "core/QMC.h"
#include "core/SceneObjectEx.h"
#include "core/ScreenU.h"
#include "elements/ICollectElement.h"
#include "elements/layers/PuzzleMap.h"
#include "elements/layers/TableCloth.h"
#include "elements/main/FiveColorSprite.h"
#include "elements/obstacles/large/PunchBox.h"
#include "engine/Engine.h"
#include "engine/anim/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "play/flow/ElementCollectAnimU.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelLogicU.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"
#include "play/pools/TilePool.h"
#include "ui/tween/TweenEx.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <memory>

namespace vr {
namespace {

// Flights started further apart than this start stacking afresh.
constexpr float kStackReset = 5.0f;
constexpr int kFlightOrder = 21000;
constexpr int kFlightLayer = 13;
constexpr float kArcHeight = 3.5f;
constexpr float kPuzzleScale = 0.7f;
constexpr float kPuzzleGrow = 0.4f;
constexpr float kPuzzleOvershoot = 4.0f;
constexpr float kTurn = -10.0f;
constexpr float kCollectorPeak = 1.05f;
constexpr float kCollectorEnd = 0.45f;
// The flight's length in frames of its time base: the path, the turn out and the turn back.
constexpr float kPathFrames = 50;
constexpr float kTurnOutFrames = 20;
constexpr float kTurnBackFrames = 30;
constexpr std::string_view kTrail = "PicnicCloth/PicnicBlanket_Collect_Particle";
constexpr int kShadowOrder = 20999;
constexpr float kShadowScale = 0.62f;
constexpr float kShadowAlpha = 30.0f / 255.0f;
constexpr float kShadowTurnOut = 0.33333334f;
constexpr float kShadowTurnBack = 0.5f;
// A goal piece removed from a column past this one flies to the right of the panel.
constexpr int kRightFlightColumn = 5;

struct CollectorFlightState {
    float lastCollectTypeElementTime = 0;
    int collectIndex_CollectTypeElement = 0;
};

CollectorFlightState& FlightState() { return CoreState::Current().Store<CollectorFlightState>(); }

// A token on its way to a punch box may be the one that sets its glove off, and the box leaves after the punch, so
// the board is not at rest until the token has landed: the tap guide or the player's next move would otherwise come
// in between and find the pieces over the box fallen into its cells. The box holds the board itself from its last
// token on; this hold covers the flight, as the collect animations of the spawning obstacles are covered.
class FlightHold {
public:
    explicit FlightHold(const ICollectElement* target) : held_(dynamic_cast<const PunchBox*>(target) != nullptr) {
        if (held_) ++GameMgr::AnimCollectingCount();
    }
    FlightHold(const FlightHold&) = delete;
    FlightHold& operator=(const FlightHold&) = delete;
    ~FlightHold() {
        if (held_) --GameMgr::AnimCollectingCount();
    }

private:
    bool held_;
};

template <typename T>
CollectorRef RefOf(T& element) {
    return CollectorRef{Ref<Component>(element), &element};
}

// The live, unfilled collector at the cell, if its kind is T.
template <typename T>
T* Wanting(T* element) {
    return element && !element->IsDestroyed() && !element->IsCollectColorOver() ? element : nullptr;
}

// The punch box on the punch-box cell, when it collects.
ICollectElement* PunchBoxAt(int tileIndex) {
    ElementSprite* element = TileMgr::GetElementSprite(tileIndex);
    auto* box = element && !element->IsDestroyed() ? dynamic_cast<ICollectElement*>(element) : nullptr;
    return box && !box->IsCollectColorOver() ? box : nullptr;
}

const LevelConfig* Level(const LevelLogic& logic) { return logic.levelConfig.get(); }

// The first live puzzle map that still wants pieces; it alone decides when there is one.
PuzzleMap* FirstOpenPuzzleMap(const LevelLogic& logic) {
    for (int tile : logic.puzzleMapLocatedArr)
        if (PuzzleMap* map = Wanting(SkyU::GetPuzzleMap(tile))) return map;
    return nullptr;
}

bool ClothWants(const LevelLogic& logic, LevelCollectType type) {
    for (int tile : logic.picnicClothLocatedArr)
        if (TableCloth* cloth = Wanting(SkyU::GetPicnicCloth(tile)); cloth && cloth->CollectColorType() == type)
            return true;
    return false;
}

// Keeps the collectors of the lowest priority: a lower one replaces the list, an equal one joins it unless ties are
// turned away.
void Offer(std::vector<CollectorRef>& list, int& best, CollectorRef candidate, int priority, bool tiesJoin) {
    if (priority < best) {
        list.clear();
        list.push_back(candidate);
        best = priority;
    } else if (priority == best && tiesJoin) {
        list.push_back(candidate);
    }
}

Node* TakeCopy(LevelCollectType type) {
    TilePool* pools = TilePool::Instance();
    ObjectPool* pool = pools ? pools->GetCollectTargetPool(type) : nullptr;
    return pool ? pool->ApplyObject(true) : nullptr;
}

void ReturnCopy(Node& copy) {
    TweenEx::KillTweensU(&copy);
    GameObjectEx::AddOrder(&copy, -kFlightOrder, true);
    if (auto* pooled = copy.Get<PooledObject>(); pooled && pooled->pool.Get())
        pooled->pool.Get()->ReturnObject(copy);
    else
        copy.SetActive(false);
}

// Places a copy at the start and stacks it above the flights started close before it.
void PlaceCopy(Node& copy, glm::vec3 start, float scale) {
    copy.SetWorldPosition(start);
    copy.SetLocalScale(glm::vec3(scale));
    GameObjectEx::AddOrder(&copy, kFlightOrder + FlightState().collectIndex_CollectTypeElement, true);
    copy.SetLayer(kFlightLayer);
    ++FlightState().collectIndex_CollectTypeElement;
}

// A new burst of flights stacks from the bottom again.
void StartStacking(float now) {
    CollectorFlightState& state = FlightState();
    if (now - state.lastCollectTypeElementTime > kStackReset) state.collectIndex_CollectTypeElement = 0;
    state.lastCollectTypeElementTime = now;
}

float NowOf(const LevelLogic& logic) { return static_cast<float>(logic.GetWorld().Clock().time); }

}  // namespace

float& LevelLogicU::lastCollectTypeElementTime() { return FlightState().lastCollectTypeElementTime; }
int& LevelLogicU::collectIndex_CollectTypeElement() { return FlightState().collectIndex_CollectTypeElement; }

bool LevelLogicU::isPuzzleMapTarget(LevelCollectType collectType) {
    const int kind = static_cast<int>(collectType);
    return kind >= static_cast<int>(LevelCollectType::PuzzleRed) &&
           kind <= static_cast<int>(LevelCollectType::PuzzlePink);
}

bool LevelLogicU::IsNeedCollect(LevelCollectType collectType) {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic || !Level(*logic)) return false;
    if (ClothWants(*logic, collectType)) return true;
    // An unfinished puzzle map on the board takes puzzle colours only, and punch boxes wait for it.
    if (FirstOpenPuzzleMap(*logic)) return isPuzzleMapTarget(collectType);
    for (const auto& [tile, config] : Level(*logic)->punchBoxConfigDic) {
        if (TileMgr::IsSkyed(tile)) continue;
        if (ICollectElement* box = PunchBoxAt(tile); box && box->CollectColorType() == collectType) return true;
    }
    return false;
}

bool LevelLogicU::IsCollectNeedFlyToElement(bool isFlyToCollectTarget, LevelCollectType collectType) {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic || !Level(*logic)) return isFlyToCollectTarget;
    if (ClothWants(*logic, collectType)) return true;
    if (FirstOpenPuzzleMap(*logic)) return isPuzzleMapTarget(collectType);
    return isFlyToCollectTarget;
}

std::vector<CollectorRef> LevelLogicU::GetCollectorRefs(LevelCollectType collectType) {
    std::vector<CollectorRef> list;
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic || !Level(*logic)) return list;
    int best = QMC::kBigInt;
    for (int tile : logic->picnicClothLocatedArr)
        if (TableCloth* cloth = Wanting(SkyU::GetPicnicCloth(tile)); cloth && cloth->CollectColorType() == collectType)
            Offer(list, best, RefOf(*cloth), cloth->CollectColorPriority(), true);
    for (const auto& [tile, config] : Level(*logic)->punchBoxConfigDic) {
        ICollectElement* box = PunchBoxAt(tile);
        auto* element = box ? TileMgr::GetElementSprite(tile) : nullptr;
        if (element && box->CollectColorType() == collectType)
            Offer(list, best, CollectorRef{Ref<Component>(*element), box}, box->CollectColorPriority(), true);
    }
    if (isPuzzleMapTarget(collectType))
        for (int tile : logic->puzzleMapLocatedArr)
            if (PuzzleMap* map = Wanting(SkyU::GetPuzzleMap(tile)))
                Offer(list, best, RefOf(*map), map->CollectPriority(), false);
    return list;
}

std::vector<ICollectElement*> LevelLogicU::GetCollectTypeElementList(LevelCollectType collectType) {
    std::vector<ICollectElement*> list;
    for (const CollectorRef& ref : GetCollectorRefs(collectType))
        if (ICollectElement* collector = ref.Get()) list.push_back(collector);
    return list;
}

void LevelLogicU::CollectedElementTarget(LevelCollectType collectType, glm::vec3 startPos, bool isNeedFly,
                                         float scaleVal) {
    if (isNeedFly) {
        if (isPuzzleMapTarget(collectType))
            MoveToElement_Puzzle(collectType, startPos, scaleVal);
        else
            MoveToElement(collectType, startPos, scaleVal);
        return;
    }
    for (ICollectElement* collector : GetCollectTypeElementList(collectType)) collector->OnCollectTargetDestroyed(0);
}

void LevelLogicU::MoveToElement(LevelCollectType collectType, glm::vec3 startPos, float scaleVal) {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic) return;
    StartStacking(NowOf(*logic));
    for (const CollectorRef& collector : GetCollectorRefs(collectType)) {
        Node* copy = TakeCopy(collectType);
        if (!copy) continue;
        PlaceCopy(*copy, startPos, scaleVal);
        logic->StartRoutine(logic->FlyToCollector_(Ref<Node>(*copy), collector, false, glm::vec3(0.0f), 0));
    }
}

void LevelLogicU::MoveToElement_Puzzle(LevelCollectType collectType, glm::vec3 startPos, float) {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic) return;
    StartStacking(NowOf(*logic));
    const std::vector<CollectorRef> collectors = GetCollectorRefs(collectType);
    for (size_t i = 0; i < collectors.size(); ++i) {
        // Every piece goes to the list's first map, which picks the cell it will fill.
        auto* map = dynamic_cast<PuzzleMap*>(collectors.front().Get());
        if (!map) continue;
        const int cell = map->getFlyTargetIndex();
        if (cell < 0 || !TileU::IsInMap911(cell)) continue;
        const LevelCollectType piece = SkyU::getPuzzleMapCollectType(map, cell);
        if (piece == LevelCollectType::None) continue;
        map->subCollectCount();
        Node* copy = TakeCopy(piece);
        if (!copy) continue;
        PlaceCopy(*copy, startPos, kPuzzleScale);
        logic->StartRoutine(
            logic->FlyToCollector_(Ref<Node>(*copy), collectors.front(), true, MapU::GetTilePosition(cell), cell));
    }
}

Routine LevelLogic::FlyToCollector_(Ref<Node> copy, CollectorRef collector, bool puzzle, glm::vec3 puzzleEnd,
                                    int cell) {
    const FlightHold hold(collector.Get());
    co_await NextFrame();
    Node* node = copy.Get();
    ICollectElement* target = collector.Get();
    Engine* engine = CoreState::Current().GetEngine();
    if (!node || !target || !engine) {
        if (node) ReturnCopy(*node);
        co_return;
    }
    const glm::vec3 start = node->WorldPosition();
    const glm::vec3 end = puzzle ? puzzleEnd : target->CollectColorToPos();
    const float side = start.x > end.x ? 1.0f : -1.0f;
    const float offset = (start.x + end.x) * 0.5f * side;
    const glm::vec3 control = start.y > end.y ? glm::vec3(start.x + offset, start.y + kArcHeight, start.z)
                                              : glm::vec3(end.x - offset, end.y + kArcHeight, end.z);
    // Longer flights take up to half as long again.
    const float tiles = glm::length(glm::vec2(end - start)) / ScreenU::PadScaledTileSizeX();
    const float stretch = (tiles - 3) / 15;
    const float base = (stretch < 0 ? 1.0f : 1.0f + 0.5f * std::min(stretch, 1.0f)) * QMC::kFrameTime * 0.75f;

    EffectPool* effects = EffectPool::Instance();
    ObjectPool* trails = effects ? effects->GetSkyParticPool(kTrail) : nullptr;
    Ref<Node> trail;
    if (Node* made = trails ? trails->ApplyObject(true) : nullptr) {
        made->SetWorldPosition(start);
        trail = Ref<Node>(*made);
    }
    Tweens& tweens = engine->GetTweens();
    if (puzzle) {
        auto grown = std::make_shared<bool>(false);
        TweenEx::ScaleToU(node, 1.0f, kPuzzleGrow).SetEase(Ease::OutBack, kPuzzleOvershoot).OnComplete(*node, [grown] {
            *grown = true;
        });
        auto ready = Until([grown, copy] { return *grown || !copy.Get(); });
        co_await ready;
        node = copy.Get();
        if (!node) co_return;
    }

    auto t = std::make_shared<float>(0.0f);
    Tween path = tweens.To([t] { return *t; }, [t](float v) { *t = v; }, 1.0f, base * kPathFrames);
    path.SetEase(elementCollectAncu).SetTarget(*node);
    path.OnUpdate(*node, [t, copy, trail, start, control, end] {
        const glm::vec3 at = BezierU::CalculateCubicBezierPoint(*t, start, control, end);
        if (Node* live = copy.Get()) live->SetWorldPosition(at);
        if (Node* tail = trail.Get()) tail->SetWorldPosition(at);
    });
    auto landed = std::make_shared<bool>(false);
    path.OnComplete(*node, [landed] { *landed = true; });

    Sequence turn = tweens.MakeSequence();
    turn.Append(TweenEx::RotateToU(node, glm::vec3(0, 0, kTurn), base * kTurnOutFrames));
    turn.Append(TweenEx::RotateToU(node, glm::vec3(0.0f), base * kTurnBackFrames));
    turn.SetTarget(*node);
    if (!puzzle) {
        Sequence grow = tweens.MakeSequence();
        grow.Append(TweenEx::ScaleToU(node, kCollectorPeak, base * kTurnOutFrames));
        grow.Append(TweenEx::ScaleToU(node, kCollectorEnd, base * kTurnBackFrames));
        grow.SetTarget(*node);
    }
    ElementCollectAnimU::ElementShadowAnim(*node, start, control + glm::vec3(1, -3, 0), end);

    auto arrived = Until([landed, copy] { return *landed || !copy.Get(); });
    co_await arrived;
    if (Node* tail = trail.Get()) {
        if (auto* pooled = tail->Get<PooledObject>(); pooled && pooled->pool.Get())
            pooled->pool.Get()->ReturnObject(*tail);
        else
            tail->SetActive(false);
    }
    target = collector.Get();
    if (target) target->PlayHit();
    if (Node* live = copy.Get()) ReturnCopy(*live);
    if (puzzle)
        if (auto* map = dynamic_cast<PuzzleMap*>(target)) map->subRealCollectCount();
    if (target) target->OnCollectTargetDestroyed(puzzle ? cell : 0);
}

void ElementCollectAnimU::ElementShadowAnim(Node& collectElementObj, glm::vec3 startPos, glm::vec3 controlPoint,
                                            glm::vec3 endPos) {
    // A goal copy is named for its kind.
    const auto collectType = EnumParse<LevelCollectType>(collectElementObj.Name());
    LevelLogic* logic = LevelLogic::Instance();
    TilePool* pools = TilePool::Instance();
    ObjectPool* shadows = pools ? pools->GetCollectTargetShadowPool() : nullptr;
    Engine* engine = CoreState::Current().GetEngine();
    if (!collectType || !logic || !shadows || !engine) return;
    Node* shadow = shadows->ApplyObject(true);
    if (!shadow) return;
    auto* renderer = shadow->Get<SpriteRenderer>();
    if (!renderer) {
        shadows->ReturnObject(*shadow);
        return;
    }
    AssetUEx::LoadSprite(*renderer, *logic, "NotAtlas/ElementCollectTarget", EnumName(*collectType));
    renderer->color = glm::vec4(0, 0, 0, kShadowAlpha);
    renderer->sortingOrder = kShadowOrder;
    shadow->SetParent(collectElementObj.Parent());
    shadow->SetWorldPosition(collectElementObj.WorldPosition());
    shadow->SetLocalScale(glm::vec3(kShadowScale));
    shadow->SetLayer(kFlightLayer);
    Ref<Node> shade(*shadow);
    Tweens& tweens = engine->GetTweens();
    auto t = std::make_shared<float>(0.0f);
    tweens.To([t] { return *t; }, [t](float v) { *t = v; }, 1.0f, kFlight)
        .SetEase(logic->elementCollectAncu)
        .SetTarget(*shadow)
        .OnUpdate(
            *shadow,
            [t, shade, startPos, controlPoint, endPos] {
                if (Node* live = shade.Get())
                    live->SetWorldPosition(BezierU::CalculateCubicBezierPoint(*t, startPos, controlPoint, endPos));
            })
        .OnComplete(*shadow, [shade] {
            Node* live = shade.Get();
            TilePool* pool = TilePool::Instance();
            ObjectPool* back = pool ? pool->GetCollectTargetShadowPool() : nullptr;
            if (!live) return;
            TweenEx::KillTweensU(live);
            if (back)
                back->ReturnObject(*live);
            else
                live->SetActive(false);
        });
    Sequence turn = tweens.MakeSequence();
    turn.Append(TweenEx::RotateToU(shadow, glm::vec3(0, 0, kTurn), kShadowTurnOut));
    turn.Append(TweenEx::RotateToU(shadow, glm::vec3(0.0f), kShadowTurnBack));
    turn.SetTarget(*shadow);
}

void LevelLogicU::DestroyTileElementAmongLock(int tileIndex) {
    LevelLogic* logic = LevelLogic::Instance();
    ElementSprite* element = TileMgr::GetElementSprite(tileIndex);
    if (!logic || !element) return;
    if (element->Kind().IsA(FiveColorSprite::StaticKind())) {
        auto* piece = static_cast<FiveColorSprite*>(element);
        logic->SetElementSprite(tileIndex, nullptr, false);
        logic->CountControl_Sub(*piece);
        piece->CheckIsCollectedByElement();
        if (LevelTargetMgr::IsNeedCollect(piece->collectType, false))
            piece->Collected(TileU::GetCol(tileIndex) > kRightFlightColumn, true);
        else
            piece->MarkDestryAndReturnPool();
        return;
    }
    const int goal = LevelTargetUI::GetLevelTargetIndex(element->collectType);
    if (goal != -1) {
        LevelTargetMgr::AddAlreadyCollectCount(element->collectType);
        ObserverMgr::Notify_WithArray("LevelUI_RefreshTarget", goal);
    }
    logic->SetElementSprite(tileIndex, nullptr, false);
    logic->CountControl_Sub(*element);
    element->MarkDestryAndReturnPool();
}

}  // namespace vr
