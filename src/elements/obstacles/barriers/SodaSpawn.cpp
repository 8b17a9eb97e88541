/*
 * Answers a hit with a flying can and the machine's own hit clip. PlayHit calls Collected first,
 * which counts the can, checks the goal and launches the can, and then StartRepearTime unless the
 * machine has finished. The can's flight runs on its own, apart from the machine. sodaChangedOrder
 * is the sorting order added to the can in the window: EndPlayingHit raises it, and the next hit
 * or the next life takes it back.
 */
#include "elements/obstacles/barriers/SodaSpawn.h"

#include "app/AudioMgr.h"
#include "core/BoardKinds.h"
#include "core/ObjectPool.h"
#include "core/ScreenU.h"
#include "elements/obstacles/barriers/BarrierU.h"
#include "engine/anim/Tweens.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"
#include "play/pools/TilePool.h"
#include "ui/tween/TweenEx.h"
#include "ui/tween/TweenMakeU.h"

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(SodaSpawn)

VR_BOARD_KIND(BarrierElementType::SodaSpawn, BarrierElementType::SodaSpawn, .folder = "SodaSpawn/",
              .goal = LevelCollectType::CannedSoda, .goalPicture = "VendingMachine", .unlockPicture = "VendingMachine",
              .palette = "VendingMachine")

namespace {
constexpr float kCanStartScale = 0.6f;
constexpr float kCanTilt = 90.0f;
constexpr int kCanOrder = 3619;
constexpr int kCanFlightOrder = 21119;
constexpr int kFlyGoalLayer = 13;
constexpr float kRiseSeconds = 0.4f;
constexpr float kSpinDelay = 0.05f;
constexpr float kSpinSeconds = 0.35f;
// The can in the window is drawn this much higher once a hit has played out.
constexpr int kSodaRaise = 2;
constexpr int kFlyLeftFromCol = 5;
}  // namespace

void SodaSpawn::OnEnable() {
    Super::OnEnable();
    startTimeOffset = 0;
    // The renderer keeps its order across lives, so a raise left from the last one is taken off
    // before the record is cleared.
    if (SpriteRenderer* can = soda.Get(); can && sodaChangedOrder > 0) can->AddSortingOrder(-sodaChangedOrder);
    sodaChangedOrder = 0;
}

void SodaSpawn::PlaySound_BeAttacked() { AudioMgr::PlaySound("LevelScene/VendingMachine_Hit"); }

void SodaSpawn::Preload() {
    Super::Preload();
    if (EffectPool* effects = EffectPool::Instance()) effects->SetBarrierParticlePool(kBreakEffect);
}

void SodaSpawn::OnTouchClick() {
    PlayAnimation("VendingMachineClick");
    AudioMgr::PlaySound("LevelScene/VendingMachine_Click");
    AddOrder_ByClick(kClickLiftSeconds);
}

void SodaSpawn::PlayHit(bool queued) {
    Collected();
    // A machine that broke with this can is off the board: nothing is left to play.
    if (IsSpawnFinish) return;
    StartRepearTime(queued);
}

void SodaSpawn::Collected() {
    const int slot = LevelTargetUI::GetLevelTargetIndex(collectType);
    if (slot == -1) return;
    LevelTargetMgr::AddAlreadyCollectCount(collectType);
    // Comes after the count, so the can that fulfils the goal is already in it, and before the
    // flight, which still starts for that last can.
    BreakAll();
    TilePool* pools = TilePool::Instance();
    ObjectPool* pool = pools ? pools->GetCollectTargetPool(collectType) : nullptr;
    Node* can = pool ? pool->ApplyObject(false) : nullptr;
    if (!can) return;
    Node* slotPoint = p.Get();
    const glm::vec3 from = slotPoint ? slotPoint->WorldPosition() : GetNode().WorldPosition();
    can->SetWorldPosition(from);
    can->SetLocalScale(kCanStartScale);
    can->SetLocalRotation(kCanTilt);
    can->SetLayer(kFlyGoalLayer);
    Renderable* picture = can->GetInChildren<Renderable>(true);
    if (picture) picture->sortingOrder = kCanOrder;
    // Switched on only after place, scale, tilt, layer and order are set, as a pooled can may
    // still carry those of its last flight.
    can->SetActive(true);

    // Copied for the callback, which must not touch the machine: it may have finished before the
    // 0.4 s are over.
    const LevelCollectType type = collectType;
    // Column 5 gives false and column 6 true.
    const bool isLeft = Col() > kFlyLeftFromCol;
    Ref<Node> canRef(can);
    Ref<Renderable> pictureRef(picture);
    Sequence rise = TweenMakeU::MakeSequence();
    // The moves overlap: the rise of two tile heights and the growth take 0 to 0.4 s, and the spin
    // runs from 0.05 to 0.05 + 0.35 = 0.4 s, so all end together before the flight to the goal
    // starts.
    rise.Append(TweenEx::MoveToU(can, from + glm::vec3(0, 2 * ScreenU::PadScaledTileSizeY(), 0), kRiseSeconds))
        .Insert(0, TweenEx::ScaleToU(can, 1.0f, kRiseSeconds))
        .Insert(kSpinDelay, TweenEx::RotateToU(can, glm::vec3(0, 0, -360.0f), kSpinSeconds,
                                               static_cast<int>(RotateMode::FastBeyond360))
                                .SetEase(Ease::InOutSine))
        .OnComplete([canRef, pictureRef, type, slot, isLeft] {
            Node* icon = canRef.Get();
            LevelLogic* logic = LevelLogic::Instance();
            if (!icon || !logic) return;
            if (Renderable* r = pictureRef.Get()) r->sortingOrder = kCanFlightOrder;
            logic->MoveToUIGoalItem(icon, type, slot, isLeft, true);
        });
    rise.SetTarget(*can);
}

void SodaSpawn::StartRepearTime(bool isContinue) {
    startTimeOffset = isContinue ? kQueuedOffsetSeconds : 0.0f;
    // A queued hit starts part of the way into the clip: the offset divided by the clip length is
    // the share to start at, held to 1 at most.
    if (ClipPlayer* clips = animator.Get())
        clips->Play("VendingMachineHitClip", {.normalizedTime = std::min(1.0f, startTimeOffset / kHitClipSeconds)});
    PlaySound_BeAttacked();
    if (SpriteRenderer* can = soda.Get(); can && sodaChangedOrder > 0) {
        can->AddSortingOrder(-sodaChangedOrder);
        sodaChangedOrder = 0;
    }
    const float busy = kHitSeconds - startTimeOffset;
    AddOrder_ByClick(busy);
    atkedPlaying = true;
    const int life = returnToPoolTimes;
    atkedPlayingLTDescr = After(busy, [this, life] {
        atkedPlayingLTDescr = {};
        if (returnToPoolTimes == life) EndPlayingHit();
    });
}

void SodaSpawn::EndPlayingHit() {
    if (SpriteRenderer* can = soda.Get()) {
        // A hit that has played out leaves a raise of 2 in sodaChangedOrder; the next
        // StartRepearTime takes off the same 2.
        can->AddSortingOrder(kSodaRaise);
        sodaChangedOrder += kSodaRaise;
    }
    CancleClickAddOrder();
    atkedPlaying = false;
}

void SodaSpawn::BreakAll() { FinishKindIfGoalMet(); }

void SodaSpawn::ClearDestroyed() { Finish(); }

}  // namespace vr
