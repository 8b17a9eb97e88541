/*
 * Takes a crate apart one layer per hit, leaving the hit itself to ElementSprite and adding a
 * shake and splinters chosen by the layers left. Preload readies the same particle indices that
 * BeAttacked later asks for.
 */
#include "elements/obstacles/boxes/WoodBox.h"

#include "app/AudioMgr.h"
#include "core/BoardKinds.h"
#include "elements/main/PieceU.h"
#include "play/pools/EffectPool.h"

namespace vr {

VR_REGISTER_COMPONENT(WoodBox)

VR_BOARD_KIND(BarrierElementType::WoodBox1, BarrierElementType::WoodBox5, .folder = "WoodBox/",
              .particleFolder = "WoodBox/", .goal = LevelCollectType::WoodBox, .goalPicture = "WoodBox1",
              .palette = "WoodBox")

namespace {

constexpr float kClickRaiseTime = 0.5f;

// Relies on consecutive WoodBox values: a hit from 5 to 4 shows WoodBox5, the last one WoodBox1.
BarrierElementType LayerParticle(int layersLeft) {
    return static_cast<BarrierElementType>(static_cast<int>(BarrierElementType::WoodBox1) + layersLeft);
}

}  // namespace

void WoodBox::PlaySound_BeAttacked() {
    if (ShowHp() > 0)
        AudioMgr::PlaySound(kHitSound);
    else
        AudioMgr::PlaySound(kBreakSound, kBreakVolume);
}

void WoodBox::Preload() {
    BarrierSprite::Preload();
    EffectPool* effects = EffectPool::Instance();
    if (!effects) return;
    for (int layer = 0; layer < excel.Hp; ++layer) effects->SetBarrierParticlePool(LayerParticle(layer));
}

// Works on any BarrierSprite, so other boxes can share it; a box without an animator still knocks
// and lifts.
void WoodBox::TapBox(BarrierSprite& box) {
    AudioMgr::PlaySound(kTapSound);
    if (ClipPlayer* clips = box.animator.Get()) clips->SetTrigger("CommonShakeClip_1");
    box.AddOrder_ByClick(kClickRaiseTime);
}

void WoodBox::OnTouchClick() { TapBox(*this); }

void WoodBox::BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool) {
    if (PieceU::RefuseSpentHit(*this)) return;
    // Must come before the splinters, which read ShowHp as the layers left after the hit.
    ElementSprite::BeAttacked(atkedElementIndex, delay, attackGroundAndAppend, false);
    if (ClipPlayer* clips = animator.Get()) clips->SetTrigger("CommonBigClip_1");
    if (EffectPool* effects = EffectPool::Instance())
        EffectPool::Spawn(effects->GetBarrierParticlePool(LayerParticle(ShowHp())), PieceU::CellPosition(tileIndex));
}

}  // namespace vr
