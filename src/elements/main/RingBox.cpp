/*
 * Shows a layered box whose last layer depends on HasRing, and plays an effect for the layer each
 * hit breaks. RingBoxU sets HasRing from outside and then has the picture redrawn through Init()
 * or UpdateElementSprite(). The flag changes the picture here, not the number of hits.
 */
#include "elements/main/RingBox.h"

#include "app/AudioMgr.h"
#include "core/BoardKinds.h"
#include "core/ScreenU.h"
#include "elements/main/RingBoxU.h"
#include "engine/scene/Node.h"

namespace vr {

VR_REGISTER_COMPONENT(RingBox)

VR_BOARD_KIND(FlexElementType::RingBox1, FlexElementType::RingBox3, .folder = "RingBox/", .particleFolder = "RingBox/",
              .goal = LevelCollectType::RingBox, .goalPicture = "RingBox", .unlockPicture = "RingBox",
              .palette = "RingBox")

namespace {
// The second layer's sparkle sits this far below the box, in board scales.
constexpr float kLowLayerDrop = 0.4f;
// The goal icon starts this far above the box, in board scales.
constexpr float kIconLift = 0.09f;
}  // namespace

void RingBox::UpdateElementSprite() {
    SpriteRenderer* renderer = spriteRenderer.Get();
    // The empty picture replaces the usual one when a single layer is left, there is no ring and a
    // picture is named for it; otherwise the base chooses. UpdateUV() follows the change so that
    // the drawn part matches the new picture.
    if (ShowHp() == 1 && !HasRing && renderer && !emptyBox.empty()) {
        renderer->picture = emptyBox;
        UpdateUV();
        return;
    }
    Super::UpdateElementSprite();
}

void RingBox::PlaySound_BeAttacked() { AudioMgr::PlaySound("LevelScene/SFX_Elements_DonutBreak"); }

void RingBox::Preload() {
    Super::Preload();
    PieceU::WarmNumberedFlexEffects(kLayerParticle, 3);
    PieceU::WarmCommonEffect(kCollectParticle);
}

void RingBox::Init(int cell) {
    Super::Init(cell);
    // RingBoxU::SetRing() calls Init() again after setting HasRing, and this redraw makes a box
    // already on its last layer show the right content.
    UpdateElementSprite();
}

void RingBox::OnTouchClick() {
    AudioMgr::PlaySound("LevelScene/SFX_Elements_DonutClick");
    if (ClipPlayer* shake = shakeAnimator.Get()) shake->Play("GoldCoinClickClip", {.normalizedTime = 0});
    AddOrder_ByClick(0.5f);
}

void RingBox::Destroyed() {
    // RingBoxU::SetRing_Entrance() sets the flag but does not clear it, so a ring left here would
    // show up in the object's next use without being counted.
    HasRing = false;
    mOriPropertyBlock.Drop();
    Super::Destroyed();
}

void RingBox::Init_Edit(int cell, Node* elementObj) { RingBoxU::ShowRingBoxGenTypeMark_Edit(elementObj, cell); }

void RingBox::BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool) {
    if (PieceU::RefuseSpentHit(*this)) return;
    // The switch below relies on the base having taken the layer off: a box of three shows 2 after
    // its first hit and so plays effect 3. A box with more than two layers still left plays the
    // shared effect alone.
    Super::BeAttacked(atkedElementIndex, delay, attackGroundAndAppend, false);
    const glm::vec3 at = GetNode().WorldPosition();
    PieceU::ShowCommonEffect(kCollectParticle, at);
    // The effect's number is the layer just broken: the outer wrapping is 3.
    switch (ShowHp()) {
        case 2:
            PieceU::ShowFlexEffect(kLayerParticle, 3, at - glm::vec3(0, kLowLayerDrop * ScreenU::GetPadMapScale(), 0));
            break;
        case 1:
            PieceU::ShowFlexEffect(kLayerParticle, 2, at);
            break;
        case 0:
            PieceU::ShowFlexEffect(kLayerParticle, 1, at);
            break;
        default:
            break;
    }
    if (ClipPlayer* clips = animator.Get()) {
        // Enabled first, so that a player switched off until now can act on the trigger.
        clips->SetEnabled(true);
        clips->SetTrigger("CommonShakeClip_2");
    }
}

glm::vec3 RingBox::CollectedIconOffset() const { return {0, kIconLift * ScreenU::GetPadMapScale(), 0}; }

}  // namespace vr
