/*
 * Plays a jar's part of a hit once the collector base has let it through. The goal count comes
 * first, then the clip and the lift, then the candy and the icon's flight. A direct hit waits for
 * a delayed call before its candy pops, while a queued hit pops it at once. Counting can meet the
 * goal, so the jar may already be finished and off the board halfway through its own PlayHit.
 */
#include "elements/obstacles/barriers/CandySpawn.h"

#include "app/AudioMgr.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "core/BoardKinds.h"
#include "core/QMC.h"
#include "core/ScreenU.h"
#include "elements/obstacles/barriers/BarrierU.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(CandySpawn)

VR_BOARD_KIND(BarrierElementType::CandySpawn, BarrierElementType::CandySpawn, .folder = "CandySpawn/",
              .goal = LevelCollectType::CandyJar, .goalPicture = "CandyJar", .unlockPicture = "CandyJar",
              .palette = "CandyJar")

namespace {
// The candy's icon starts this far above the jar, in board scales.
constexpr float kIconLift = 2.66f;
constexpr float kIconScale = 0.62f;
constexpr int kIconOrder = 21000;
// The candy object's clip starts this far in, so that it leaves the mouth at once.
constexpr float kCandyClipStart = 0.16667f;
}  // namespace

void CandySpawn::PlaySound_BeAttacked() { AudioMgr::PlaySound("LevelScene/Candy_Jar_Collect"); }

void CandySpawn::Preload() {
    Super::Preload();
    if (EffectPool* effects = EffectPool::Instance()) {
        effects->SetBarrierParticlePool(kBreakEffect);
        effects->SetBarrierParticlePool(kCandyEffect);
    }
}

void CandySpawn::OnTouchClick() {
    if (ClipPlayer* clips = animator.Get()) clips->SetTrigger("playClick");
    AudioMgr::PlaySound("LevelScene/Candy_Jar_Click");
    AddOrder_ByClick(kClickLiftSeconds);
}

void CandySpawn::PlayHit(bool queued) {
    const float startTime = queued ? kDirectHitSeconds : 0.0f;
    LevelTargetMgr::AddAlreadyCollectCount(collectType);
    if (LevelLogic* logic = LevelLogic::Instance()) logic->AddFlyingCountDic(collectType);
    // This comes after the count so that the present hit is included. atkedPlaying is still false
    // here, so a Finish of this jar does not collect, and the call below pops this hit's candy
    // exactly once.
    CheckAllBreak();
    if (IsSpawnFinish) {
        Collected();
        return;
    }
    // A queued hit enters the clip at 2 × 5/60, about 0.167 of its length; a direct hit starts at
    // 0.
    if (ClipPlayer* clips = animator.Get())
        clips->Play("CandyJar_Collect", {.normalizedTime = std::clamp(2.0f * startTime, 0.0f, 1.0f)});
    OnClickAddOrder();
    hitLifted_ = true;
    PlaySound_BeAttacked();
    if (queued) {
        Collected();
        return;
    }
    atkedPlaying = true;
    const int life = returnToPoolTimes;
    // The handle lets Finish cancel this call. A returnToPoolTimes that differs from the captured
    // one makes it end nothing.
    atkedPlayingLTDescr = After(kDirectHitSeconds, [this, life] {
        atkedPlayingLTDescr = {};
        if (returnToPoolTimes != life) return;
        EndPlayingHit();
    });
}

void CandySpawn::EndPlayingHit() {
    atkedPlaying = false;
    Collected();
}

// When the goal is met, PlayHit arrives here without a lift of its own; the flag then keeps it
// from taking away a lift made by a tap.
void CandySpawn::Collected() {
    if (hitLifted_) {
        OnClickEndReduceOrder();
        hitLifted_ = false;
    }
    Node* mouth = candyPoint.Get();
    EffectPool* effects = EffectPool::Instance();
    if (Node* candy = effects ? EffectPool::Spawn(effects->GetBarrierParticlePool(kCandyEffect),
                                                  mouth ? mouth->WorldPosition() : BarrierU::CellPosition(tileIndex))
                              : nullptr)
        if (auto* clips = candy->Get<ClipPlayer>()) clips->Play("Candy_Collect", {.normalizedTime = kCandyClipStart});
    // The start point is fixed now, but the jar is looked up again when the icon leaves; if the
    // jar is gone or its goal has no slot, no icon flies.
    Ref<CandySpawn> self(this);
    const glm::vec3 from = GetNode().WorldPosition() + glm::vec3(0, kIconLift * ScreenU::GetPadMapScale(), 0);
    After(kIconDelaySeconds, [self, from] {
        CandySpawn* jar = self.Get();
        if (!jar) return;
        const int slot = LevelTargetUI::GetLevelTargetIndex(jar->collectType);
        if (slot == -1) return;
        BarrierU::FlyGoalIcon(*jar, slot, from, kIconScale, kIconOrder, false);
    });
}

void CandySpawn::CheckAllBreak() { FinishKindIfGoalMet(); }

// Finishes this jar alone, without asking whether the goal is met.
void CandySpawn::OnBreakAll() { Finish(); }

}  // namespace vr
