/*
 * Common behaviour for pieces that lose a numbered layer with each hit; the derived kinds differ
 * in the effect name that BreakParticle() returns. Preload() warms numbers 1 up to the piece's hit
 * points, and BeAttacked() plays the number shown before the hit, so the two ranges agree.
 */
#include "elements/main/ShellPiece.h"

#include "app/AudioMgr.h"
#include "core/BoardKinds.h"

namespace vr {

VR_REGISTER_COMPONENT(ShellPiece)
VR_REGISTER_COMPONENT(Diamand)
VR_REGISTER_COMPONENT(NutFruit)
VR_REGISTER_COMPONENT(Pizza)

VR_BOARD_KIND(FlexElementType::Diamand1, FlexElementType::Diamand3, .folder = "Diamand/", .particleFolder = "Diamand/",
              .goal = LevelCollectType::Diamand, .goalPicture = "Nut1", .unlockPicture = "Diamand",
              .palette = "Diamand1")
VR_BOARD_KIND(FlexElementType::NutFruit1, FlexElementType::NutFruit2, .folder = "NutFruit/",
              .particleFolder = "NutFruit/", .goal = LevelCollectType::NutFruit, .palette = "NutFruit2")
VR_BOARD_KIND(FlexElementType::Pizza1, FlexElementType::Pizza2, .folder = "Pizza/", .particleFolder = "Pizza/",
              .goal = LevelCollectType::Pizza)

void ShellPiece::PlaySound_BeAttacked() {
    // Chosen by what is left: a cracking sound while layers remain, the collecting sound once none
    // do.
    AudioMgr::PlaySound(ShowHp() > 0 ? "LevelScene/Nut_Crush" : "LevelScene/Nut_In_Collect");
}

void ShellPiece::Preload() {
    Super::Preload();
    // A piece with 3 hit points warms effects 1, 2 and 3.
    PieceU::WarmNumberedFlexEffects(BreakParticle(), excel.Hp);
}

void ShellPiece::OnTouchClick() {
    if (ClipPlayer* clips = animator.Get()) {
        clips->SetEnabled(true);
        clips->SetTrigger("CommonShakeClip_1");
    }
    AudioMgr::PlaySound("LevelScene/Nut_Click");
    AddOrder_ByClick(0.5f);
}

void ShellPiece::BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool) {
    if (PieceU::RefuseSpentHit(*this)) return;
    // Must run before the base call, which takes the hit point: a piece showing 3 plays effect 3,
    // and after the call it would play 2. The cell is read here for the same reason, while the
    // piece still holds it.
    PieceU::ShowFlexEffect(BreakParticle(), ShowHp(), PieceU::CellPosition(tileIndex));
    Super::BeAttacked(atkedElementIndex, delay, attackGroundAndAppend, false);
    // A content player that is switched off is left alone, not woken for the flash.
    if (ClipPlayer* content = contentAnimator.Get(); content && content->Enabled())
        content->Play("NutParticle_Hit", {.normalizedTime = 0});
}

void ShellPiece::OnDestroy() {
    mOriPropertyBlock.Drop();
    Super::OnDestroy();
}

}  // namespace vr
