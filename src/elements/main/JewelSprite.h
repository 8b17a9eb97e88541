// The plain coloured jewel. A press lights it until the finger lifts, or until a frame passes without a press or a
// hold (a release the input never reported); a tap does not lift its sorting order.
#pragma once
#include "elements/main/FiveColorSprite.h"
#include "elements/main/PieceU.h"

namespace vr {

class JewelSprite : public FiveColorSprite {
    VR_COMPONENT(JewelSprite, FiveColorSprite)
public:
    bool isPressing = false;
    // The frame of the last press or hold.
    int64_t pressingFrame = 0;
    // The renderer's shader values as first read: what a reset puts back.
    SavedLook mOriPropertyBlock;

    void InitSpriteMaterialPropertyBlock() override { mOriPropertyBlock.Save(spriteRenderer.Get()); }
    void ResetSpriteRenderer() override { mOriPropertyBlock.Restore(spriteRenderer.Get()); }
    int Excel_OrderAddWhenClick() const override { return 0; }
    int Excel_OrderSubWhenClickRecover() const override { return 0; }
    void OnPressDown() override;
    void OnPressHold() override;
    void OnPressUp() override;
    void Destroyed() override;

protected:
    void Update(float dt) override;
    // Rests by its own rule, which a press holds off.
    bool RestsWhenStill() const override { return false; }
    void OnDestroy() override;
};

}  // namespace vr
