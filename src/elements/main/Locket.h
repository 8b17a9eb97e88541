// The heart locket on its chain: one hit opens it and it flies to its goal.
#pragma once
#include "elements/main/FlexSprite.h"
#include "elements/main/PieceU.h"

namespace vr {

class Locket : public FlexSprite {
    VR_COMPONENT(Locket, FlexSprite)
public:
    SavedLook mOriPropertyBlock;

    void PlaySound_BeAttacked() override;
    void InitSpriteMaterialPropertyBlock() override { mOriPropertyBlock.Save(spriteRenderer.Get()); }
    void ResetSpriteRenderer() override { mOriPropertyBlock.Restore(spriteRenderer.Get()); }
    void Preload() override;
    void OnTouchClick() override;
    float RemoveDeleyDropTime() const override { return PieceU::kDropHoldSeconds; }
    void Destroyed() override;

protected:
    void OnDestroy() override;
};

}  // namespace vr
