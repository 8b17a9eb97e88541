// The rose bouquet: up to three wrappings of paper and ribbon around a rose. Each hit tears one away; the bare rose
// counts for its goal where it stands, with no flight to the panel.
#pragma once
#include "elements/main/FlexSprite.h"
#include "elements/main/PieceU.h"

namespace vr {

class Rozuz : public FlexSprite {
    VR_COMPONENT(Rozuz, FlexSprite)
public:
    // Wobbles the bouquet when tapped; may be absent.
    Ref<ClipPlayer> shakeAnimator;
    VR_FIELDS(shakeAnimator)

public:
    SavedLook mOriPropertyBlock;

    static constexpr std::string_view kTearParticle = "Rozuz/RozuzParticle";
    static constexpr std::string_view kCollectParticle = "Total/CollectParticle";

    void PlaySound_BeAttacked() override;
    void InitSpriteMaterialPropertyBlock() override { mOriPropertyBlock.Save(spriteRenderer.Get()); }
    void ResetSpriteRenderer() override { mOriPropertyBlock.Restore(spriteRenderer.Get()); }
    void Preload() override;
    void OnTouchClick() override;
    float RemoveDeleyDropTime() const override { return PieceU::kDropHoldSeconds; }
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    float CollectedScale() const override { return 0.645f; }
    // Counted on the panel without a flying icon.
    void Collected() override;

protected:
    void OnDestroy() override;
};

}  // namespace vr
