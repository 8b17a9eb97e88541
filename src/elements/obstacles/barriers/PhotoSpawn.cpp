/*
 * Plays hits on the booth one at a time and turns them into photos for the goal. BeAttacked starts
 * a hit at once or adds it to waitAtkCount, and Update starts the waiting ones when the current
 * 32/60 s have passed. Both go through AttackedInTime, which locks the booth, counts a photo if
 * one is needed and sets the timers; Collected then unlocks and sends the icon. When the goal
 * needs no more, MakeAllBreadDown marks the booths finished, and one in mid-print closes when its
 * timer ends.
 */
#include "elements/obstacles/barriers/PhotoSpawn.h"

#include "app/AudioMgr.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "core/BoardKinds.h"
#include "core/QMC.h"
#include "core/ScreenU.h"
#include "core/TimeU.h"
#include "elements/obstacles/barriers/BarrierU.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"

namespace vr {

VR_REGISTER_COMPONENT(PhotoSpawn)

VR_BOARD_KIND(BarrierElementType::PhotoSpawn, BarrierElementType::PhotoSpawn, .folder = "PhotoSpawn/",
              .particleFolder = "PhotoSpawn/", .goal = LevelCollectType::Photo, .goalPicture = "BreadMachine",
              .palette = "PhotoSpawn")

namespace {
// The photo comes out of the booth's slot, left of and above its middle, in board scales.
constexpr glm::vec3 kSlotOffset{-0.34f, 0.18f, 0.0f};
constexpr float kIconScale = 1.7f;
constexpr int kIconOrder = 21001;
constexpr int kPrintingLift = 400;
constexpr float kPrintVolume = 0.7f;

float Now() { return static_cast<float>(TimeU::GameSeconds()); }
}  // namespace

void PhotoSpawn::OnEnable() {
    Super::OnEnable();
    isActive = true;
    recordAtkTime = 0;
    waitAtkCount = 0;
    atkedPlaying = false;
}

void PhotoSpawn::Preload() {
    Super::Preload();
    if (EffectPool* effects = EffectPool::Instance()) effects->SetBarrierParticlePool(kPrintEffect);
}

void PhotoSpawn::Init(int cell) {
    Super::Init(cell);
    waitAtkCount = 0;
    collectIndex = LevelTargetUI::GetLevelTargetIndex(collectType);
    barrierType = BarrierElementType::PhotoSpawn;
}

void PhotoSpawn::OnTouchClick() {
    if (!isActive) return;
    AudioMgr::PlaySound("LevelScene/SFX_Elements_PhotoClick");
    if (ClipPlayer* clips = animator.Get()) clips->Play("Click", {.normalizedTime = 0});
}

int PhotoSpawn::GetPlaneTargetWeight(int targetIndex) {
    if (!isActive || IsSpawnFinish) return 0;
    return Super::GetPlaneTargetWeight(targetIndex);
}

void PhotoSpawn::BeAttacked(int, float, bool, bool) {
    if (!isActive || IsSpawnFinish) return;
    MakeAllBreadDown();
    // Three hits arriving together at 10.0 s: the first plays, two are counted, and Update starts
    // them at about 10.53 s and 11.07 s.
    if (Now() - recordAtkTime < kHitSeconds) {
        ++waitAtkCount;
        return;
    }
    AttackedInTime(0);
}

// Starts at most one waiting hit a frame; AttackedInTime renews recordAtkTime, which blocks the
// next for another 32/60 s.
void PhotoSpawn::Update(float dt) {
    Super::Update(dt);
    if (!isActive || waitAtkCount < 1 || Now() - recordAtkTime < kHitSeconds) return;
    --waitAtkCount;
    AttackedInTime(kQueuedStart);
}

void PhotoSpawn::AttackedInTime(float startT) {
    LockCount(LockCount() + 1);
    atkedPlaying = true;
    recordAtkTime = Now();
    AudioMgr::PlaySound("LevelScene/SFX_Elements_Photo", kPrintVolume);
    if (ClipPlayer* clips = animator.Get()) clips->Play("active", {.normalizedTime = startT});
    AddOrder(kPrintingLift);
    // returnToPoolTimes marks the booth's current life: a timer that outlives it finds another
    // number and leaves the reused booth alone.
    const int life = returnToPoolTimes;
    // A queued hit is timed 2/60 s shorter and ends after 30/60 s, before the next can start at
    // 32/60 s.
    const float left = kHitSeconds - startT;
    After(left, [this, life] {
        if (returnToPoolTimes != life) return;
        atkedPlaying = false;
        AddOrder(-kPrintingLift);
        CheckAllDown();
    });
    // With the goal met nothing is printed, so the lock is released here; otherwise Collected
    // releases it when the print ends.
    if (!LevelTargetMgr::IsNeedCollect(collectType, false)) {
        LockCount(LockCount() - 1);
        return;
    }
    LevelTargetMgr::AddAlreadyCollectCount(collectType);
    if (LevelLogic* logic = LevelLogic::Instance()) logic->AddFlyingCountDic(collectType);
    After(left, [this, life] {
        if (returnToPoolTimes == life) Collected();
    });
}

void PhotoSpawn::Collected() {
    // Comes before the slot check, so that the early return cannot leave the lock raised.
    LockCount(LockCount() - 1);
    if (collectIndex == -1) return;
    const glm::vec3 from = GetNode().WorldPosition() + kSlotOffset * ScreenU::GetPadMapScale();
    BarrierU::FlyGoalIcon(*this, collectIndex, from, kIconScale, kIconOrder, false);
    const int life = returnToPoolTimes;
    After(kCloseCheckSeconds, [this, life] {
        if (returnToPoolTimes == life) MakeAllBreadDown();
    });
}

void PhotoSpawn::MakeAllBreadDown() {
    if (LevelTargetMgr::IsNeedCollect(collectType, false)) return;
    for (int slot = QMC::kTileCount - 1; slot >= 0; --slot) {
        ElementSprite* element = TileMgr::GetElementSprite(TileU::GetIndex(slot));
        if (element && element->Kind().IsA(PhotoSpawn::StaticKind()))
            static_cast<PhotoSpawn*>(element)->OnMakeAllBreadDown();
    }
}

// Waiting hits are dropped. A booth in mid-print is left to finish; its timer clears atkedPlaying
// and CheckAllDown closes it.
void PhotoSpawn::OnMakeAllBreadDown() {
    IsSpawnFinish = true;
    waitAtkCount = 0;
    if (!atkedPlaying) Close();
}

void PhotoSpawn::CheckAllDown() {
    if (IsSpawnFinish && !atkedPlaying && waitAtkCount == 0) Close();
}

void PhotoSpawn::Close() {
    if (!isActive) return;
    isActive = false;
    PlayAnimation("close");
}

}  // namespace vr
