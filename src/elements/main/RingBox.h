// The ring box: a velvet jewellery box in up to three wrappings. Each hit peels one; under the last the lid opens on a
// ring or on an empty box, and the next hit takes the box to its goal, ring or not; its goal icon starts a little
// above it.
#pragma once
#include "elements/main/FlexSprite.h"
#include "elements/main/PieceU.h"

namespace vr {

class RingBox : public FlexSprite {
    VR_COMPONENT(RingBox, FlexSprite)
public:
    // Wobbles the box when tapped; may be absent.
    Ref<ClipPlayer> shakeAnimator;
    // The last layer when the box holds no ring.
    std::string emptyBox;
    VR_FIELDS(shakeAnimator, emptyBox)

public:
    bool HasRing = false;
    SavedLook mOriPropertyBlock;

    static constexpr std::string_view kLayerParticle = "RingBox/RingBoxParticle";
    static constexpr std::string_view kCollectParticle = "Total/CollectParticle";

    void UpdateElementSprite() override;
    void PlaySound_BeAttacked() override;
    void InitSpriteMaterialPropertyBlock() override { mOriPropertyBlock.Save(spriteRenderer.Get()); }
    void ResetSpriteRenderer() override { mOriPropertyBlock.Restore(spriteRenderer.Get()); }
    void Preload() override;
    void Init(int tileIndex) override;
    void OnTouchClick() override;
    void Destroyed() override;
    void Init_Edit(int tileIndex, Node* elementObj) override;
    float RemoveDeleyDropTime() const override { return PieceU::kDropHoldSeconds; }
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    float CollectedScale() const override { return 0.5833f; }
    glm::vec3 CollectedIconOffset() const override;
};

}  // namespace vr
