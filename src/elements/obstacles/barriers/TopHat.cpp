/*
 * Counts hits on a hat, throws a batch of flowers when the shown count reaches 0, then either
 * refills the hat or closes it for good. BeAttacked leads through CheckCreatFlower to CreatFlower,
 * which picks targets through TopHatU and schedules the throw, the closing and the refill; Throw
 * starts one Launch per target, and a flower's flight ends in SpawnerThrowU::Land. isActive is set
 * while a release runs and IsSpawnFinish once the goal is covered. Hats are pooled, so delayed
 * steps such as the throw and the closing compare returnToPoolTimes and drop out when the hat has
 * been returned since.
 */
#include "elements/obstacles/barriers/TopHat.h"

#include "app/AudioMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "core/BoardKinds.h"
#include "core/ObjectPool.h"
#include "core/QMC.h"
#include "core/ScreenU.h"
#include "elements/obstacles/barriers/SpawnerTargetLocks.h"
#include "elements/obstacles/barriers/SpawnerThrow.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Log.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/pools/EffectPool.h"
#include "play/pools/TilePool.h"
#include "ui/tween/TweenEx.h"
#include "ui/tween/TweenMakeU.h"

#include <cmath>

namespace vr {

VR_REGISTER_COMPONENT(TopHat)

VR_BOARD_KIND(BarrierElementType::FlowerSpawn, BarrierElementType::FlowerSpawn, .folder = "TopHat/", .art = {"TopHat"},
              .particleFolder = "TopHat/", .unlockPicture = "MagicHat", .palette = "TopHat")

namespace {
constexpr float kClickRaiseSeconds = 0.5f;
constexpr float kReleaseRaiseSeconds = 1.0f;
constexpr float kCloseRaiseSeconds = 35.0f / 60.0f;
// The closing show starts this far in when it follows a release: earlier when the hat finished at its release.
constexpr float kCloseSoundAtRelease = 8.0f / 60.0f, kCloseClipAtRelease = 0.18182f;
// The sound's offset is in seconds, the clip's a share of its length. In both pairs the first
// divided by the second is about 0.733, so change them together to keep sound and picture in step.
constexpr float kCloseSoundAtReady = 5.0f / 60.0f, kCloseClipAtReady = 0.11364f;
// A flower flies above everything and leaves at half its size, swelling as it goes.
constexpr int kFlightOrder = 21000;
constexpr float kLaunchScale = 0.5f, kFlightSwell = 1.1f, kSwellSeconds = 0.1f, kShrinkAt = 0.6f;
// Targets farther than this many cells above or below the brim change the jump's height.
constexpr float kFarCells = 2.5f;

TopHat* HatOn(int cell) {
    ElementSprite* element = TileMgr::GetElementSprite(cell);
    return element && element->Kind().IsA(TopHat::StaticKind()) ? static_cast<TopHat*>(element) : nullptr;
}
}  // namespace

// Hats come back from a pool, so what the last use left is cleared. particleState must be 0, or
// PlayParticle could take the first glow for one already shown.
void TopHat::OnEnable() {
    Super::OnEnable();
    isActive = false;
    closed_ = false;
    particleState = 0;
    lastParticle = {};
}

void TopHat::Init(int cell) {
    Super::Init(cell);
    flexType = FlexElementType::MagicFlower;
    genJewelCount = kHitsPerRelease;
}

void TopHat::Preload() {
    Super::Preload();
    if (EffectPool* effects = EffectPool::Instance()) {
        effects->SetBarrierParticlePool(kFlyParticle);
        effects->SetBarrierParticlePool(kGlowOneLeft);
        effects->SetBarrierParticlePool(kGlowTwoLeft);
        effects->SetFlexParticlePool(kFlowerCollectParticle);
        effects->SetFlexParticlePool(FlexElementType::Coin);
    }
    if (TilePool* pools = TilePool::Instance()) pools->SetFlexPrefabsPool(static_cast<int32_t>(flexType));
}

// Hp and ShowHp are separate counts: this lowers the first, BeAttacked the second, and a refill
// sets both together.
void TopHat::SubHp() {
    if (!isActive && !IsSpawnFinish) Hp(Hp() - 1);
}

void TopHat::AddOrder(int order) {
    orderChanged += order;
    if (SortingGroup* sorting = group.Get()) sorting->sortingOrder += order;
}

void TopHat::PlaySound_BeAttacked() {
    if (ShowHp() <= 1)
        AudioMgr::PlaySound("LevelScene/Magic_Hat_State_2");
    else if (ShowHp() == 2)
        AudioMgr::PlaySound("LevelScene/Magic_Hat_State_1");
}

void TopHat::OnTouchClick() {
    if (IsSpawnFinish || isActive) return;
    AudioMgr::PlaySound("LevelScene/Magic_Hat_Click");
    PlayAnimation("TophatClip");
    AddOrder_ByClick(kClickRaiseSeconds);
}

int TopHat::GetPlaneTargetWeight(int targetIndex) {
    return IsSpawnFinish ? 0 : Super::GetPlaneTargetWeight(targetIndex);
}

// Counting down from 3, the first hit shows 2 and the second 1, each with its clip and glow, and
// the third shows 0 and releases. Only that last hit heeds the delay.
void TopHat::BeAttacked(int, float delay, bool, bool) {
    // A hit reserved before the flowers covered the goal may land on a hat that has closed since: it is spent, and
    // no fault.
    if (IsSpawnFinish) return;
    if (ShowHp() < 1) {
        Log::Error("扣血超过实际血量");
        return;
    }
    if (isActive) return;
    ShowHp(ShowHp() - 1);
    switch (ShowHp()) {
        case 2:
            PlayAnimation("TopHat_Eliminate3");
            PlayParticle(2);
            break;
        case 1:
            PlayAnimation("TopHat_Eliminate2");
            PlayParticle(1);
            break;
        case 0:
            if (delay > 0) {
                const int life = returnToPoolTimes;
                // isActive stays false while this waits. If the goal is covered meanwhile,
                // SetIsEnough closes the hat itself and CheckCreatFlower then does nothing.
                After(delay, [this, life] {
                    if (returnToPoolTimes == life) CheckCreatFlower();
                });
            } else {
                CheckCreatFlower();
            }
            break;
        default:
            break;
    }
    PlaySound_BeAttacked();
}

void TopHat::CheckCreatFlower() {
    if (IsSpawnFinish || isActive) return;
    // Both the hit that releases at once and the one that waits for its delay mark the release as running.
    isActive = true;
    CreatFlower();
}

void TopHat::CreatFlower() {
    AddOrder_ByClick(kReleaseRaiseSeconds);
    PlayAnimation("TopHat_Release");
    closed_ = false;
    // Chosen and counted now, though the flowers leave only at kThrowAt, so another hat releasing
    // in between already reckons with them.
    const std::vector<int> targets = TopHatU::GetGenList(genJewelCount);
    // GetGenList has already added this release, hence the 0: with a goal of 10 and 7 thrown
    // before, 3 targets make 10 and every hat finishes. This hat is among them, but isActive is
    // set, so its closing is left to the steps below.
    if (!targets.empty() && !IsSpawnFinish && TopHatU::IsEnoughToCollect(0)) TopHatU::SetAllTopHatEnough();
    const bool threw = !targets.empty();
    const int life = returnToPoolTimes;
    if (threw)
        After(kThrowAt, [this, life, targets] {
            if (returnToPoolTimes == life) Throw(targets);
        });
    // Closes a hat that has finished by now. closed_ keeps the ready step from closing it again,
    // and that step catches a hat finished later. The glow is cleared here only when nothing was
    // thrown, as Throw clears it otherwise.
    After(kCloseAt, [this, life, threw] {
        if (returnToPoolTimes != life || !IsSpawnFinish) return;
        closed_ = true;
        PlayClose(kCloseSoundAtRelease, kCloseClipAtRelease, !threw);
    });
    After(kReadyAt, [this, life, threw] {
        if (returnToPoolTimes != life) return;
        LevelLogic::isNeedCheckMatch() = true;
        if (!IsSpawnFinish) {
            isActive = false;
            ShowHp(kHitsPerRelease);
            Hp(kHitsPerRelease);
        } else if (!closed_) {
            PlayClose(kCloseSoundAtReady, kCloseClipAtReady, !threw);
        }
    });
}

// Targets far above get 1, near ones 2, and those far below a height that grows with the drop.
// With cells 1 unit high the limit is 2.5, and a drop of 3.2 gives 4 - 1 = 3.
float TopHat::JumpHeight(glm::vec3 from, glm::vec3 to) {
    const float rise = to.y - from.y;
    const float far = kFarCells * ScreenU::PadScaledTileSizeY();
    if (rise > far) return 1.0f;
    if (rise < -far) return std::ceil(-rise) - 1.0f;
    return 2.0f;
}

void TopHat::Throw(const std::vector<int>& targets) {
    const int life = returnToPoolTimes;
    // The glow goes out one gap after the last flower: with 3 targets they leave after 0, 1 and 2
    // gaps, and this runs after 3.
    After(kFlowerGap * static_cast<float>(targets.size()), [this, life] {
        if (returnToPoolTimes == life) PlayParticle(0);
    });
    Node* launch = port.Get();
    glm::vec3 from = launch ? launch->WorldPosition() : GetNode().WorldPosition();
    from.z = 0;
    for (size_t i = 0; i < targets.size(); ++i) {
        const int target = targets[i];
        // What stands on the targets is locked at once, not as each flower leaves. Launch takes
        // the count back if it gets no flower.
        if (ElementSprite* standing = TileMgr::GetElementSprite(target)) standing->LockCount(standing->LockCount() + 1);
        AudioMgr::PlaySound("LevelScene/Magic_Hat_Throw");
        glm::vec3 to = MapU::GetTilePosition(target);
        to.z = 0;
        const float height = JumpHeight(from, to);
        const int index = static_cast<int>(i);
        After(kFlowerGap * static_cast<float>(i),
              [this, index, target, from, height] { Launch(index, target, from, height); });
    }
}

void TopHat::Launch(int i, int target, glm::vec3 from, float height) {
    ElementSprite* flower = SpawnerThrowU::TakePiece(flexType, from, kLaunchScale);
    if (!flower) {
        // Nothing flies: the target is given back to play.
        if (ElementSprite* standing = TileMgr::GetElementSprite(target)) standing->LockCount(standing->LockCount() - 1);
        TopHatU::UnLockTargetTile(target);
        if (Tile* tile = TileMgr::GetTile(target)) tile->UnlockTile(SpawnerThrowU::kTargetLock);
        return;
    }
    // Earlier flowers lie on top: three of them are raised by 21000, 20999 and 20998.
    const int raise = kFlightOrder - i;
    flower->AddOrder(raise);
    Node& node = flower->GetNode();
    EffectPool* effects = EffectPool::Instance();
    Node* trail = effects ? EffectPool::Spawn(effects->GetBarrierParticlePool(kFlyParticle), from) : nullptr;
    Tweens* tweens = Tweens::Of(GetWorld());
    if (!tweens) return;
    glm::vec3 to = MapU::GetTilePosition(target);
    to.z = 0;
    if (trail) tweens->Jump(trail, to, height, 1, kFlightSeconds);
    // The landing checks the flower's life and holds nothing of the hat, so a flower already in
    // the air does not depend on the hat.
    const int life = flower->returnToPoolTimes;
    Ref<ElementSprite> thrown(flower);
    Sequence flight = TweenMakeU::MakeSequence();
    // Alongside the jump the flower grows from 0.5 to 1.1 in the first 0.1 seconds and shrinks to
    // 1.0 between 0.6 and 0.7.
    flight.Append(tweens->Jump(&node, to, height, 1, kFlightSeconds))
        .Insert(0, TweenEx::ScaleToU(&node, kFlightSwell, kSwellSeconds))
        .Insert(kShrinkAt, TweenEx::ScaleToU(&node, 1.0f, kSwellSeconds))
        .OnComplete([thrown, life, target, raise, to] {
            ElementSprite* f = thrown.Get();
            if (!f || f->returnToPoolTimes != life) return;
            SpawnerThrowU::Land(*f, target, "LevelScene/Magic_Hat_Flower_Land", &TopHatU::UnLockTargetTile, {});
            f->AddOrder(-raise);
            if (EffectPool* pool = EffectPool::Instance())
                EffectPool::Spawn(pool->GetFlexParticlePool(FlexElementType::Coin), to);
        });
    flight.SetTarget(node);
}

void TopHat::SetIsEnough() {
    Hp(0);
    ShowHp(0);
    IsSpawnFinish = true;
    // A running release closes the hat in its own timed steps; closing it here too would play the
    // show twice.
    if (isActive) return;
    const int life = returnToPoolTimes;
    After(kIdleCloseDelay, [this, life] {
        if (returnToPoolTimes == life) PlayClose();
    });
}

void TopHat::PlayClose() { PlayClose(0, 0, true); }

void TopHat::PlayClose(float startTime, float normalizedTime, bool changeParticleState) {
    if (changeParticleState) PlayParticle(0);
    AudioMgr::PlaySound("LevelScene/Magic_Hat_Close", 1, false, false, startTime);
    if (ClipPlayer* clips = animator.Get()) clips->Play("TopHat_Close", {.normalizedTime = normalizedTime});
    AddOrder_ByClick(kCloseRaiseSeconds);
}

// State 1 or 2 shows the glow for that many hits left, other states none. Asking for the state
// already set changes nothing.
void TopHat::PlayParticle(int state) {
    if (state == particleState) return;
    EffectPool* effects = EffectPool::Instance();
    // The old glow goes back to the pool picked by the old state, so particleState may change only
    // after this.
    if (Node* shown = lastParticle.Get(); shown && effects && (particleState == 1 || particleState == 2))
        if (ObjectPool* pool = effects->GetBarrierParticlePool(particleState == 1 ? kGlowOneLeft : kGlowTwoLeft))
            pool->ReturnObject(*shown);
    lastParticle = {};
    particleState = state;
    if ((state != 1 && state != 2) || !effects) return;
    ObjectPool* pool = effects->GetBarrierParticlePool(state == 1 ? kGlowOneLeft : kGlowTwoLeft);
    Node* glow = pool ? pool->ApplyObject(true) : nullptr;
    if (!glow) return;
    if (Node* content = particleContent.Get()) glow->SetParent(content, false);
    glow->SetLocalPosition({0, 0, 0});
    glow->SetLocalScale(1.0f);
    lastParticle = glow;
}

void TopHatU::SetAllTopHatEnough() {
    for (int slot = QMC::kTileCount - 1; slot >= 0; --slot)
        if (TopHat* hat = HatOn(TileU::GetIndex(slot))) hat->SetIsEnough();
}

}  // namespace vr
