// The magic hat's flower: thrown onto the board as a closed bud. The first hit opens it into a flower, the second
// picks it; a tap makes the bud or the flower nod.
#pragma once
#include "elements/main/FlexSprite.h"
#include "elements/main/PieceU.h"

namespace vr {

class TopHatFlower : public FlexSprite {
    VR_COMPONENT(TopHatFlower, FlexSprite)
public:
    Ref<SpriteRenderer> open;
    Ref<SpriteRenderer> close;
    // The figure that plays the opening and the nods, shown only while it plays.
    Ref<ClipPlayer> spineRender;
    VR_FIELDS(open, close, spineRender)

public:
    SavedLook mOriPropertyBlock;

    static constexpr std::string_view kCollectParticle = "TopHatFlower/CollectParticle";

    void PlaySound_BeAttacked() override;
    void InitSpriteMaterialPropertyBlock() override { mOriPropertyBlock.Save(spriteRenderer.Get()); }
    void ResetSpriteRenderer() override { mOriPropertyBlock.Restore(spriteRenderer.Get()); }
    void Preload() override;
    void OnTouchClick() override;
    void AddOrder(int order) override;
    float RemoveDeleyDropTime() const override { return PieceU::kDropHoldSeconds; }
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    float CollectedScale() const override { return 0.645f; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    // Shows the figure playing the clip once; at its end the figure hides and the bud or the flower shows.
    void PlayFigure(std::string_view clip, bool thenOpen);
    void ShowStill(bool showOpen, bool showClose);
};

}  // namespace vr
