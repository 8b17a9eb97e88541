// The big candy: a wrapped gift box of gummies on two by two cells. Each hit takes off one wrapping (the ribbon, the
// paper, the lid, then the box itself), and the box breaks into two two-cell gummy packs thrown onto pairs of
// neighbouring jewels, or onto its own rows or columns when the board has no free pair.
#pragma once
#include "elements/obstacles/large/LargeSprite.h"

#include <memory>

namespace vr {

class BigCandy : public LargeSprite {
    VR_COMPONENT(BigCandy, LargeSprite)
public:
    // The shake of the whole box, on a tap and before its last layer goes.
    Ref<ClipPlayer> shakeAnimator;
    VR_FIELDS(shakeAnimator)

public:
    static constexpr float kDropHold = 0.26666668f;
    // The box leaves its cells this long after it has split.
    static constexpr float kLeaveAfterSplit = 0.333f;
    // The two packs start a little inside the box's left and right columns, in board units.
    static constexpr float kThrowInset = 0.15f;

    // The record the box was set up from; none before Init or for a record of another kind.
    std::shared_ptr<BigCandyConfig> _bigCandyConfig;

    using LargeSprite::Init;
    void Init(std::shared_ptr<LargeConfig> config) override;

    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    // Splits into two packs and leaves the board a moment later.
    void Destroyed() override;
    // Big candies count for no goal; their small gummies do.
    void Collected() override {}
    void Preload() override;
    void OnTouchClick() override;
    void PlaySound_BeAttacked() override;
    bool UseBaseRemoveDeleyDropTime() const override { return false; }
    float RemoveDeleyDropTime() const override { return kDropHold; }

    // The wrapping that comes off at the shown hit points before the hit.
    void PlayAttackedAnimation();
    // The burst of the wrapping left at the shown hit points after the hit, over the middle of the box.
    void PlayAttackedParticle();

protected:
    void Start() override;

private:
    // The packs' cells, drawn from the free jewel pairs and the box's own rows and columns.
    void ThrowPacks();
};

}  // namespace vr
