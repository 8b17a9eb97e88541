/*
 * Collects the gummy on a hit and hides its figure at once, while a burst plays on the cell. The
 * figure stays hidden until Destroyed shows it again, since the object is reused from the pool.
 * The figure's clips play once from their start.
 */
#include "elements/obstacles/barriers/SmallCandy.h"

#include "app/AudioMgr.h"
#include "board/grid/TileMgr.h"
#include "core/BoardKinds.h"
#include "elements/main/PieceU.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogicU.h"
#include "play/pools/EffectPool.h"

namespace vr {

VR_REGISTER_COMPONENT(SmallCandy)

VR_BOARD_KIND(BarrierElementType::SmallCandy, BarrierElementType::SmallCandy, .folder = "SmallCandy/",
              .goal = LevelCollectType::SmallCandy, .goalPicture = "SmallCandy")

void SmallCandy::OnEnable() {
    Super::OnEnable();
    PlayOnce("idle");
}

void SmallCandy::PlayOnce(const char* clip) {
    if (ClipPlayer* figure = spineAnimation.Get()) figure->Play(clip, {.normalizedTime = 0, .loop = false});
}

void SmallCandy::PlayFlyEndAnimation() { PlayOnce("Click2"); }

void SmallCandy::BeAttacked(int atkedElementIndex, float, bool attackGroundAndAppend, bool) {
    // Comes first, so a refused hit neither bursts nor hides the figure.
    if (PieceU::RefuseSpentHit(*this)) return;
    // The delay passed in is ignored in favour of kCollectDelay.
    ElementSprite::BeAttacked(atkedElementIndex, kCollectDelay, attackGroundAndAppend, false);
    if (Node* figure = spine.Get()) figure->SetActive(false);
    if (EffectPool* effects = EffectPool::Instance())
        EffectPool::Spawn(effects->GetLargeParticlePool(kBurst), PieceU::CellPosition(tileIndex));
    // Read after the base has taken the hit: the refill is held, for about 0.27 s from now, only
    // when nothing is left.
    if (ShowHp() != 0) return;
    TileMgr::SetDropTime(tileIndex, LevelLogicU::PassTime() + kDropHold);
}

void SmallCandy::Destroyed() {
    // Shown again for the gummy's next life from the pool.
    if (Node* figure = spine.Get()) figure->SetActive(true);
    Super::Destroyed();
}

void SmallCandy::PlaySound_BeAttacked() { AudioMgr::PlaySound("LevelScene/Gummy_Gummy_Collect"); }

void SmallCandy::OnTouchClick() {
    PlayOnce("Click");
    AudioMgr::PlaySound("LevelScene/SFX_MidSmallGummy_Click");
    AddOrder_ByClick(0.5f);
}

void SmallCandy::Preload() {
    Super::Preload();
    if (EffectPool* effects = EffectPool::Instance()) effects->SetLargeParticlePool(kBurst);
}

}  // namespace vr
