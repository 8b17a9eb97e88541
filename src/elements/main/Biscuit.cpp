/*
 * Handles the hits, taps, sounds and crumbs of a piece whose look and effects follow its shown hit
 * points. Preload readies an effect for each value a hit can leave, and BeAttacked picks from
 * those after the base class has taken the hit.
 */
#include "elements/main/Biscuit.h"

#include "app/AudioMgr.h"
#include "core/BoardKinds.h"
#include "play/pools/EffectPool.h"

namespace vr {

VR_REGISTER_COMPONENT(Biscuit)

VR_BOARD_KIND(FlexElementType::Cookie1, FlexElementType::Cookie3, .folder = "Biscuit/",
              .art = {"Biscuit1", "Biscuit2", "Biscuit3"}, .particleFolder = "Biscuit/",
              .goal = LevelCollectType::Biscuit, .goalPicture = "Biscuit1", .unlockPicture = "Cookie",
              .palette = "Biscuit")

FlexElementType Biscuit::CrumbKind(int showHp) {
    // A hit that takes the piece from 3 to 2 gives Cookie1 + 2; the last hit leaves 0 and gives
    // Cookie1 itself.
    return static_cast<FlexElementType>(static_cast<int>(FlexElementType::Cookie1) + showHp);
}

void Biscuit::PlaySound_BeAttacked() {
    if (hitByRowCol) {
        hitByRowCol = false;
        AudioMgr::PlaySound("LevelScene/SFX_Elements_CookieShatter");
        return;
    }
    AudioMgr::PlaySound("LevelScene/SFX_Elements_CookiesCrumbled");
}

void Biscuit::Preload() {
    Super::Preload();
    EffectPool* effects = EffectPool::Instance();
    if (!effects) return;
    // With 3 hit points this readies 0, 1 and 2; the full value is left out because no hit leaves
    // it.
    for (int hp = 0; hp < excel.Hp; ++hp) effects->SetFlexParticlePool(CrumbKind(hp));
    effects->SetFlexParticlePool(kClickLast);
    effects->SetFlexParticlePool(kClickTin);
}

void Biscuit::OnTouchClick() {
    if (ClipPlayer* clips = animator.Get()) {
        clips->SetEnabled(true);
        clips->SetTrigger("playBeClick");
    }
    PieceU::ShowFlexEffect(ShowHp() == 1 ? kClickLast : kClickTin, PieceU::CellPosition(tileIndex));
    AudioMgr::PlaySound("LevelScene/SFX_Elements_BiscuitClick");
    AddOrder_ByClick(0.5f);
}

void Biscuit::BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool) {
    // Must come before the base call, so a refused hit costs nothing and shows no crumbs.
    if (PieceU::RefuseSpentHit(*this)) return;
    Super::BeAttacked(atkedElementIndex, delay, attackGroundAndAppend, false);
    if (EffectPool* effects = EffectPool::Instance())
        EffectPool::Spawn(effects->GetFlexParticlePool(CrumbKind(ShowHp())), PieceU::CellPosition(tileIndex));
    if (ClipPlayer* clips = animator.Get()) {
        clips->SetEnabled(true);
        clips->SetTrigger("playAttacked");
    }
}

void Biscuit::OnDestroy() {
    mOriPropertyBlock.Drop();
    Super::OnDestroy();
}

}  // namespace vr
