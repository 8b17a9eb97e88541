// A plane in the air: it locks the piece on its target cell, marks the cell, flies a bent path there and lands its
// hit, or fires the rocket or bomb it carries on that cell.
#include "app/AudioMgr.h"
#include "app/GameMgr.h"
#include "board/grid/LevelMapU.h"
#include "board/grid/MapU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "core/DelayCallU.h"
#include "core/ObjectPool.h"
#include "core/TimeU.h"
#include "elements/layers/GroundSprite.h"
#include "elements/layers/Origami.h"
#include "elements/layers/SkySprite.h"
#include "elements/main/Bird.h"
#include "elements/main/FiveColorSprite.h"
#include "engine/Engine.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelLogicU.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/TilePool.h"
#include "play/specials/Combo.h"
#include "play/specials/SpecialPlane.h"

#include <cmath>

namespace vr {

namespace {

// Null when there is no engine; SetTarget then falls back to a plain delay.
Tweens* TweensNow() {
    Engine* engine = CoreState::Current().GetEngine();
    return engine ? Tweens::Of(engine->GetWorld()) : nullptr;
}

constexpr std::string_view kAtlas = "Atlas/Element_Special";
constexpr std::string_view kHitSound = "LevelScene/Special_Plane_Hit";
constexpr std::string_view kTargetExplode = "targetExplode";
// Logged when the target has changed but a locked sky still covers the cell; the hit goes ahead so
// that the sky is not left locked.
constexpr std::string_view kRetargetedOverSky =
    "飞机攻击新目标失败！新目标不是初始目标，但是天空层还在且处于锁定状态，这里继续攻击防止天空被锁";
// Logged when the target has changed and neither the newcomer nor the cell can take a hit; the
// plane then lands without one.
constexpr std::string_view kRetargetedNoHit = "飞机攻击新目标失败！新目标不是初始目标，且对新目标产生无效攻击";
constexpr int kFlyOrder = 5400;
constexpr float kVolleyGap = 0.1f;
constexpr float kArrivalDropHold = 0.25f;

// The base time of a flight and the side its path bends to, by where the target lies (an offset in board units, so
// that a flight takes as long on every screen).
struct PathShape {
    // Time is in seconds, before the stretch for later planes of a volley. The sign of side picks
    // which side of the straight line the path bends to, and its size how far.
    float time, side;
};

// For d = (4, 3) and L = 5 the slope 0.75 is over 0.5, so the time is 0.6 + 0.25 = 0.85 s and the
// side 0.5. For d = (-3, -4) and L = 5 the slope is about 1.33, giving 0.8 + 0.25 = 1.05 s and
// -0.5.
PathShape ShapeOf(glm::vec3 d, float L) {
    if (d.x >= 0 && d.y >= 0) {
        // Straight up has no finite slope, so a zero d.x is settled by d.y alone before the
        // division.
        const bool steep = d.x == 0 ? d.y > 0 : d.y / d.x > 0.5f;
        return {0.6f + 0.05f * L, steep ? 0.5f : -0.5f};
    }
    if (d.x >= 0) return {0.7f + 0.05f * L, -1};
    if (d.y > 0) return {0.7f + 0.05f * L, 1};
    // Here d.x is below zero, so the division is defined, and with both parts negative the slope
    // is positive.
    if (d.y < 0) return {0.8f + 0.05f * L, d.y / d.x > 0.5f ? -0.5f : 0.5f};
    // Level and to the left: a flat 0.7 s, however far.
    return {0.7f, 1};
}

// A piece counts as a goal if either the target manager or the level logic still wants its collect
// type.
bool IsOpenGoal(const ElementSprite& piece) {
    return LevelTargetMgr::IsNeedCollect(piece.collectType, false) || LevelLogicU::IsNeedCollect(piece.collectType);
}

// The ground hit a launcher claimed, given back.
void ReturnGround(int tileIndex) {
    GroundSprite* ground = TileMgr::GetGround(tileIndex);
    // Only a ground that a plane holds and that still has a lock is touched, so a claim that no
    // longer stands gives nothing back.
    if (!ground || !ground->isPlaneLock || ground->LockCount() <= 0) return;
    ground->LockCount(ground->LockCount() - 1);
    // The plane mark goes with the last lock; while other locks remain it stays.
    if (ground->LockCount() == 0) ground->isPlaneLock = false;
    // An origami works out its own hit points again; other grounds simply get back the one point
    // taken.
    if (auto* origami = ground->Kind().IsA(Origami::StaticKind()) ? static_cast<Origami*>(ground) : nullptr)
        origami->RefreshHp();
    else
        ground->Hp(ground->Hp() + 1);
}

}  // namespace

// Shared by the callbacks of one flight, so it outlives SetTarget. The target is the piece the
// caller aimed at, while targetSprite is the piece locked for the flight, which may be one found
// on the cell when no target was given. The pool counts beside them tell whether a piece is still
// in the same life, since a pooled object comes back at the same address.
struct SpecialPlane::Flight {
    int targetTileIndex = 0;
    Ref<ElementSprite> target;
    Ref<ElementSprite> targetSprite;
    int targetSpriteLife = -1;
    int returnToPoolTimes = -1;
    SpecialElementType specialType = SpecialElementType::None;
    int index = 0;
    bool isCreateCarpet = false;
    glm::vec3 startPos{}, targetPos{}, middlePos2{};
    // True when another plane had marked the cell first; this flight then leaves the mark's entry
    // alone on landing.
    bool locked = false;
    Ref<Node> lockEffect;
    bool arrived = false;
    std::string_view spName;
    Claim claim;
};

// FinishLook also uses this name to tell a plain flight from one that carried something.
std::string_view SpecialPlane::FlySpriteName(SpecialElementType carried) {
    switch (carried) {
        case SpecialElementType::SpecialRow:
        case SpecialElementType::SpecialCol:
            return "SpecialPlane_FlyWithRowCol";
        case SpecialElementType::SpecialBomb:
            return "SpecialPlane_FlyWithBomb";
        default:
            return "SpecialPlane_Fly";
    }
}

SpecialPlane* SpecialPlane::TakeGuest(glm::vec3 at) {
    TilePool* pools = TilePool::Instance();
    ObjectPool* pool = pools ? pools->GetSpecialSpritePool(SpecialElementType::SpecialPlane) : nullptr;
    Node* node = pool ? pool->ApplyObject(true) : nullptr;
    auto* plane = node ? node->Get<SpecialPlane>() : nullptr;
    if (!plane) return nullptr;
    plane->Init(-1);
    plane->IsGuest(true);
    node->SetWorldPosition(at);
    return plane;
}

ElementSprite* SpecialPlane::ReserveTarget(int target, bool lockGround, Claim& claim) {
    // The caller's claim is overwritten from the start, so nothing from an earlier use survives.
    // The ground flag only records what the caller says it took.
    claim = Claim{.ground = lockGround};
    Tile* tile = TileMgr::GetTile(target);
    if (!tile) return nullptr;
    ElementSprite* element = tile->elementSprite.Get();
    // A hit leaves a penguin or a ghost be and lands on what lies under it: the plane claims the cell, not the piece,
    // whose hit points a plane cannot reserve.
    if (As<Bird>(element) || As<Ghost>(element)) element = nullptr;
    if (!element) {
        // With no piece to reserve, the tile itself is locked, and the claim notes it so that
        // ClaimArrivalHit can unlock it.
        tile->LockTile(TileLockType::ElementAttack);
        claim.tileLocked = true;
        return nullptr;
    }
    // A successful PreSubHp takes the hit in advance. The piece is marked as plane-locked only if
    // its lock count is then 1, meaning no other lock was on it.
    if (element->PreSubHp(target, false)) {
        claim.reserved = true;
        if (element->LockCount() == 1) element->isPlaneLock = true;
    } else if (element->tileIndex != target) {
        Log::Error("元素：{} 实际坐标：{} 在列表位置：{}", element->GetNode().Name(), element->tileIndex, target);
    } else if (!lockGround) {
        Log::Error("飞机PreReduceHp锁定失败 目标元素tileIndex无误：{}", target);
    }
    return element;
}

// Hides the effects and picture, then restarts the idle clip from its first frame, so the next use
// does not begin in the middle of a flight pose.
void SpecialPlane::ResetAfterTakeOff() {
    if (SpriteRenderer* sprite = spriteRenderer.Get()) sprite->GetNode().SetActive(false);
    for (ClipPlayer* animation : {fireAnimation.Get(), targetAnimation.Get()})
        if (animation) animation->GetNode().SetActive(false);
    if (ClipPlayer* bone = boneAnimation.Get()) {
        bone->GetNode().SetActive(true);
        if (bone->HasClip(kIdle)) bone->Play(kIdle, {.normalizedTime = 0, .loop = true});
    }
}

void SpecialPlane::EndPairTakeOff(bool& dataDeleted) {
    // Both ends need the reset, so it comes before the branch that sends the plane down one of two
    // ways off the board.
    ResetAfterTakeOff();
    if (dataDeleted) {
        MarkDestryAndReturnPool();
        return;
    }
    Destroyed();
    dataDeleted = true;
}

// The orders are added, not set, so raise and lower must be paired: true then false nets zero,
// while two raises leave 5400 too much.
void SpecialPlane::SetFlyOrder(bool fly) { AddOrder(fly ? kFlyOrder : -kFlyOrder); }

// Records the flight, locks the piece on the cell, marks the cell, works out the bent path and
// then starts the movement. Landing is left to Arrive, while a separate delay of the same length
// undoes the lock and the running count taken here.
void SpecialPlane::SetTarget(int targetTileIndex, ElementSprite* target, bool isCreateCarpet,
                             SpecialElementType specialType, int index, int) {
    ++GameMgr::totalActivatingComboCount();
    GameMgr::lastActiveSpecialElementTime() = TimeU::GameSeconds();
    auto flight = std::make_shared<Flight>();
    flight->targetTileIndex = targetTileIndex;
    flight->specialType = specialType;
    flight->index = index;
    flight->isCreateCarpet = isCreateCarpet;
    flight->claim = hasClaim_ ? claim_ : Claim{.reserved = target != nullptr, .tileLocked = target == nullptr};
    // A claim serves one flight; clearing the flag keeps a reused plane from flying with an old
    // one.
    hasClaim_ = false;
    // A target already being destroyed is not kept, but its pool count still is. That lets the
    // arrival tell it from a launch at an empty cell, whose count is -1.
    if (target && !target->isDestory) flight->target = Ref<ElementSprite>(*target);
    flight->returnToPoolTimes = target ? target->returnToPoolTimes : -1;

    // The piece standing on the cell at launch stays locked for the whole flight.
    ElementSprite* locked = flight->target.Get();
    if (!locked) locked = TileMgr::GetElementSprite(targetTileIndex);
    if (locked) {
        flight->targetSprite = Ref<ElementSprite>(*locked);
        flight->targetSpriteLife = locked->returnToPoolTimes;
        // This lock is separate from the reservation made by ReserveTarget and is released by the
        // delay at the end of this method.
        locked->LockCount(locked->LockCount() + 1);
        ++locked->lockedByPlaneCount;
    }

    flight->spName = FlySpriteName(specialType);
    LevelLogic* logic = LevelLogic::Instance();
    if (SpriteRenderer* sprite = spriteRenderer.Get()) {
        if (logic) AssetUEx::LoadSprite(*sprite, *logic, kAtlas, flight->spName);
        sprite->GetNode().SetActive(true);
    }

    flight->startPos = GetNode().WorldPosition();
    flight->targetPos = MapU::GetTilePosition(targetTileIndex);

    // Only the first plane on its way to a cell marks it.
    bool* marked = lockGridDic().Find(targetTileIndex);
    // With two planes bound for one cell, the first sets the entry and builds the mark; the second
    // sees true, builds nothing and will not clear the entry when it lands.
    if (marked && *marked) {
        flight->locked = true;
    } else {
        lockGridDic()[targetTileIndex] = true;
        if (!planeLockEffect.empty() && logic) {
            // The mark may finish loading after the landing. A weak handle lets the callback see
            // that the flight is over without keeping it alive.
            std::weak_ptr<Flight> weak = flight;
            const glm::vec3 at = flight->targetPos;
            AssetUEx::Instantiate(*logic, planeLockEffect, GetNode().Parent(),
                                  InstanceCallback(*logic, [weak, at](const std::string&, Node* mark) {
                                      if (!mark) return;
                                      auto f = weak.lock();
                                      // A plane that has landed already takes its mark down at once.
                                      if (!f || f->arrived) {
                                          mark->GetWorld().Destroy(*mark);
                                          return;
                                      }
                                      mark->SetWorldPosition(at);
                                      f->lockEffect = Ref<Node>(*mark);
                                  }));
        }
    }

    // The world offset gives the direction of the bend, while the board offset and distance choose
    // its side and the flight time.
    const glm::vec3 d = flight->targetPos - flight->startPos;
    const PathShape shape = ShapeOf(MapU::BoardOffset(flight->startPos, flight->targetPos),
                                    MapU::BoardDistance(flight->startPos, flight->targetPos));
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Perpendicular to the path and of length one: a flight straight up, d = (0, 1), gives (1, 0),
    // so a positive side bends to the right of travel. A flight with almost no length gets a zero
    // normal, which avoids dividing by zero.
    const glm::vec3 normal = length <= 1e-5f ? glm::vec3(0) : glm::vec3(d.y, -d.x, 0) / length;
    const int mapCol = logic && logic->levelConfig ? logic->levelConfig->mapCol : 9;
    const int ownCol = TileU::GetCol(LevelMapU::GetTileIndexByWorldPos(flight->startPos));
    // A flight that stays within the last column goes straight; with the fallback of 9 columns
    // that is column 8.
    const bool straight = TileU::GetCol(targetTileIndex) == ownCol && ownCol == mapCol - 1;
    const glm::vec3 offset = straight ? glm::vec3(0) : 2 * shape.side * normal;
    // This is the control point of a quadratic Bezier curve, which passes halfway between the
    // chord and that point. A side of 0.5 moves it 1 unit from the midpoint, so the path itself
    // swings out 0.5.
    flight->middlePos2 = (flight->startPos + flight->targetPos) * 0.5f + offset;

    AddOrder(kFlyOrder);
    // Earlier planes of a volley get the higher order: index 0 adds 800, index 1 adds 400, index 2
    // adds nothing. Arrive subtracts the same amount, so the two formulas must change together.
    AddOrder(800 - 400 * index);
    for (ClipPlayer* animation : {targetAnimation.Get(), fireAnimation.Get()})
        if (animation) animation->GetNode().SetActive(false);
    if (ClipPlayer* bone = boneAnimation.Get()) {
        bone->GetNode().SetActive(true);
        if (bone->HasClip(kFly)) bone->Play(kFly, {.normalizedTime = 0, .loop = true});
    }

    const float delay = kVolleyGap * static_cast<float>(index);
    // For index 2 and a base time of 0.85 s the plane waits 0.2 s, flies 0.85 * 1.2 = 1.02 s and
    // lands 1.22 s after the launch.
    const float duration = shape.time * (1 + 0.1f * static_cast<float>(index));
    Ref<SpecialPlane> self(*this);
    Tweens* tweens = TweensNow();
    if (tweens) {
        // The tween reads and writes this value after SetTarget has returned, so both callbacks
        // share it on the heap.
        auto progress = std::make_shared<float>(0.0f);
        const Curve curve = animationCurve;
        tweens
            ->To([progress] { return *progress; },
                 [self, progress, flight, curve](float x) {
                     *progress = x;
                     SpecialPlane* plane = self.Get();
                     if (!plane) return;
                     const float t = curve.Evaluate(x);
                     // At t = 0 this is the start and at t = 1 the target; at 0.5 the weights are
                     // 0.25, 0.5 and 0.25. The tween runs linearly, so the speed along the path is
                     // shaped by animationCurve alone.
                     const glm::vec3 at = (1 - t) * (1 - t) * flight->startPos + 2 * (1 - t) * t * flight->middlePos2 +
                                          t * t * flight->targetPos;
                     plane->GetNode().SetWorldPosition(at);
                 },
                 1.0f, duration)
            .SetEase(Ease::Linear)
            .SetDelay(delay)
            .SetTarget(GetNode())
            .OnComplete([self, flight] {
                if (SpecialPlane* plane = self.Get()) plane->Arrive(flight);
            });
    } else {
        // Without tweens the plane does not move along the path, but it still lands after the same
        // time, so the hit is not lost.
        DelayCallU::DelayCall(&GetNode(), delay + duration, [self, flight] {
            if (SpecialPlane* plane = self.Get()) plane->Arrive(flight);
        });
    }

    // The launch lock and the running count end when the flight does, whatever happens at the landing.
    DelayCallU::DelayCall(&GetNode(), delay + duration, [flight] {
        --GameMgr::totalActivatingComboCount();
        ElementSprite* piece = flight->targetSprite.Get();
        // If the piece has been through its pool since the launch, its locks belong to a new life
        // and must not be lowered here.
        if (!piece || piece->returnToPoolTimes != flight->targetSpriteLife) return;
        piece->LockCount(piece->LockCount() - 1);
        --piece->lockedByPlaneCount;
    });
}

void SpecialPlane::Arrive(const std::shared_ptr<Flight>& flight) {
    // Keeps a second call from landing the hit twice or lowering the order twice; the mark's
    // loading callback reads the same flag.
    if (flight->arrived) return;
    flight->arrived = true;
    AudioMgr::PlaySound(kHitSound, 1);
    // These two calls take back exactly what SetTarget added: for index 1 that is 5400 and 400.
    AddOrder(-kFlyOrder);
    AddOrder(400 * flight->index - 800);
    if (!flight->locked) lockGridDic()[flight->targetTileIndex] = false;
    if (Node* mark = flight->lockEffect.Get()) mark->GetWorld().Destroy(*mark);

    const int cell = flight->targetTileIndex;
    if (flight->specialType != SpecialElementType::None) {
        TilePool* pools = TilePool::Instance();
        ObjectPool* pool = pools ? pools->GetSpecialSpritePool(flight->specialType) : nullptr;
        Node* node = pool ? pool->ApplyObject(true) : nullptr;
        auto* carried = node ? node->Get<SpecialSprite>() : nullptr;
        if (carried) {
            carried->Init(-1);
            carried->IsGuest(true);
            node->SetWorldPosition(flight->targetPos);
            // Set after Init(-1), so that the special fires from the target cell rather than from
            // the index Init was given.
            carried->tileIndex = cell;
            if (flight->specialType == SpecialElementType::SpecialBomb) {
                auto combo = std::make_shared<BombAndJewelCombo>();
                combo->elementSpriteA = Ref<ElementSprite>(*carried);
                combo->isFromPlane = true;
                combo->ActiveSpecial(flight->isCreateCarpet, -1);
            } else {
                auto combo = std::make_shared<RowColAndJewelCombo>();
                combo->elementSpriteA = Ref<ElementSprite>(*carried);
                combo->ActiveSpecial(flight->isCreateCarpet, -1);
            }
        }
    } else if (ClaimArrivalHit(flight)) {
        LevelLogic* logic = LevelLogic::Instance();
        ElementSprite* current = TileMgr::GetElementSprite(cell);
        // Shown before the explosion, while the piece is still on the cell to play it. Pieces the
        // level still wants collected are left out.
        if (auto* piece = As<FiveColorSprite>(current); piece && !IsOpenGoal(*piece))
            piece->ShowMatchDestroyedParticle(0, false);
        if (logic) logic->ExplodeElementSpriteByPlane(cell, flight->isCreateCarpet, 0, true);
    }
    FinishLook(flight);
    flight->specialType = SpecialElementType::None;
}

// Answers whether the plane may hit its cell. If the cell is as it was at launch, the reservation
// still holds and nothing changes; otherwise the old claim is returned and a new one is tried on
// whatever stands there now.
bool SpecialPlane::ClaimArrivalHit(const std::shared_ptr<Flight>& flight) {
    const int cell = flight->targetTileIndex;
    // Holds the cell's drop for 0.25 s from the landing.
    TileMgr::SetDropTime(cell, TimeU::GameSeconds() + kArrivalDropHold);
    Tile* tile = TileMgr::GetTile(cell);
    // A flight aimed at no cell of the board (nothing was left to aim at) lands on nothing.
    if (!tile) return false;
    ElementSprite* current = tile->elementSprite.Get();
    if (As<Bird>(current)) current = nullptr;
    ElementSprite* target = flight->target.Get();
    // The same address is not enough, because the piece may have been pooled and reused; its pool
    // count has to match too.
    const bool sameTarget = target && current == target && target->returnToPoolTimes == flight->returnToPoolTimes;
    // IsSet asks whether the flight was launched with a target, so a target that has since
    // vanished does not pass for a launch at an empty cell.
    const bool stillEmpty = !flight->target.IsSet() && flight->returnToPoolTimes == -1 && !current;
    if (sameTarget || stillEmpty) return true;

    // Something else stands there now: give back exactly what the launcher took, then try the newcomer.
    if (target && target->returnToPoolTimes == flight->returnToPoolTimes && flight->claim.reserved) {
        // Undoes the reservation: one lock off and one hit point back. It is skipped if the piece
        // has begun a new life or was never reserved.
        target->LockCount(target->LockCount() - 1);
        target->Hp(target->Hp() + 1);
        if (target->LockCount() == 0) target->isPlaneLock = false;
    }
    // Comes before the IsStatus_Locked test below, so that the test sees the cell without this
    // plane's own lock.
    if (flight->claim.tileLocked) tile->UnlockTile(TileLockType::ElementAttack);
    // The ground's claim is returned only when no hit follows; on the paths that answer true it is
    // left for the hit to use.
    const auto noHit = [&] {
        if (flight->claim.ground) ReturnGround(cell);
        return false;
    };
    SkySprite* sky = tile->skySprite.Get();
    const bool lockedSky = sky && sky->LockCount() >= 1;
    if (current) {
        // The newcomer is reserved just as ReserveTarget does it, so the hit that follows finds
        // the same state as after an ordinary launch.
        if (current->PreSubHp(cell, false)) {
            if (current->LockCount() == 1) current->isPlaneLock = true;
            return true;
        }
        if (lockedSky) {
            Log::Info("{}", kRetargetedOverSky);
            return true;
        }
        Log::Info("{}", kRetargetedNoHit);
        return noHit();
    }
    if (lockedSky) {
        Log::Info("{}", kRetargetedOverSky);
        return true;
    }
    if (tile->IsStatus_Locked()) {
        Log::Info("{}", kRetargetedNoHit);
        return noHit();
    }
    // An empty, unlocked cell is locked as at launch, and the hit lands on the cell itself.
    tile->LockTile(TileLockType::ElementAttack);
    return true;
}

// Ends the plane's visible part. Only a plain flight with a blast clip stays to play it; a plane
// that carried a special goes to its pool at once, since that special shows its own effect.
void SpecialPlane::FinishLook(const std::shared_ptr<Flight>& flight) {
    ClipPlayer* blast = targetAnimation.Get();
    const bool plain = flight->spName == FlySpriteName(SpecialElementType::None);
    if (!plain || !blast || !blast->HasClip(kTargetExplode)) {
        MarkDestryAndReturnPool();
        return;
    }
    if (ClipPlayer* bone = boneAnimation.Get()) bone->GetNode().SetActive(false);
    if (ClipPlayer* fire = fireAnimation.Get()) fire->GetNode().SetActive(false);
    blast->GetNode().SetActive(true);
    // The pool count is saved so that a blast ending after the plane has already been pooled and
    // reused does not pool it again in its new life.
    const int life = returnToPoolTimes;
    blast->Play(kTargetExplode, {.normalizedTime = 0, .onComplete = OwnedCallback<>(*this, [this, life] {
                                                          if (returnToPoolTimes == life) MarkDestryAndReturnPool();
                                                      })});
}

}  // namespace vr
