// The gold coin: a piece of the main layer that breaks in a shower of gold. On a coin level every coin that breaks
// adds to the level's coin count instead of flying to a goal.
#pragma once
#include "elements/main/FlexSprite.h"
#include "elements/main/PieceU.h"

namespace vr {

class Coin : public FlexSprite {
    VR_COMPONENT(Coin, FlexSprite)
public:
    // Wobbles the coin when tapped, and when a hit leaves it standing; may be absent.
    Ref<ClipPlayer> shakeAnimator;
    VR_FIELDS(shakeAnimator)

public:
    SavedLook mOriPropertyBlock;

    void PlaySound_BeAttacked() override;
    void InitSpriteMaterialPropertyBlock() override { mOriPropertyBlock.Save(spriteRenderer.Get()); }
    void ResetSpriteRenderer() override { mOriPropertyBlock.Restore(spriteRenderer.Get()); }
    void Preload() override;
    void OnTouchClick() override;
    void Destroyed() override;
    float RemoveDeleyDropTime() const override { return PieceU::kDropHoldSeconds; }
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    float CollectedScale() const override { return 0.645f; }
    void Collected() override;

protected:
    void OnDestroy() override;
};

}  // namespace vr
