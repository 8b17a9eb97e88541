#include "elements/main/JewelSprite.h"

#include "engine/scene/World.h"

namespace vr {

VR_REGISTER_COMPONENT(JewelSprite)

namespace {
constexpr float kPressLight = 1.1f;
}  // namespace

void JewelSprite::InitSpriteMaterialPropertyBlock() {
    if (mOriPropertyBlock) return;
    if (SpriteRenderer* renderer = spriteRenderer.Get()) mOriPropertyBlock = renderer->Properties();
}

void JewelSprite::ResetSpriteRenderer() {
    SpriteRenderer* renderer = spriteRenderer.Get();
    if (renderer && mOriPropertyBlock) renderer->Properties() = *mOriPropertyBlock;
}

void JewelSprite::OnPressDown() {
    isPressing = true;
    Wake();
    pressingFrame = GetWorld().Clock().frame;
    SetHighLight(true, false, kPressLight);
}

void JewelSprite::OnPressHold() { pressingFrame = GetWorld().Clock().frame; }

void JewelSprite::OnPressUp() {
    isPressing = false;
    SetHighLight(false, false, kPressLight);
}

void JewelSprite::Update(float dt) {
    Super::Update(dt);
    // A release the input never reported: the press ends once a frame passes without a press or a hold.
    if (isPressing && GetWorld().Clock().frame - pressingFrame > 1) OnPressUp();
    // A jewel at rest waits for a fall, a press or a change the watchdog sees.
    if (!isPressing && HasNothingToUpdate()) Rest();
}

void JewelSprite::Destroyed() {
    if (isPressing) OnPressUp();
    Super::Destroyed();
}

void JewelSprite::OnDestroy() {
    mOriPropertyBlock.reset();
    Super::OnDestroy();
}

}  // namespace vr
