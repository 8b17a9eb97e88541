// The two-cell gummy pack, lying along a row or a column: the big candy throws it, and when its wrapping is gone it
// breaks into two small gummies thrown onto free jewels or back onto its own cells.
#pragma once
#include "elements/obstacles/large/LargeSprite.h"

namespace vr {

class MidCandy : public LargeSprite {
    VR_COMPONENT(MidCandy, LargeSprite)
public:
    // The shakes of a tap and of a landing.
    Ref<ClipPlayer> shakAnimator;
    // The hit shake of an upright pack, and of one lying across.
    Ref<ClipPlayer> attackAnimator;
    Ref<ClipPlayer> attackAnimator_H;
    VR_FIELDS(shakAnimator, attackAnimator, attackAnimator_H)

public:
    static constexpr float kDropHold = 0.26666668f;
    // The pack breaks this long after its last hit.
    static constexpr float kBreakDelay = 0.16667f;

    // Horizontal or Vertical.
    DirectionType directionType = DirectionType::None;

    // Turns the gummy to lie Horizontal or Vertical and shows its idle pose at once.
    void InitDir(DirectionType dir);
    void PlayIdleAnimation();
    // The landing after a throw.
    void PlayFlyEndAnimation();

    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    // Leaves the board and throws two small gummies from its cells.
    void Destroyed() override;
    void Collected() override {}
    void Preload() override;
    void OnTouchClick() override;
    void PlaySound_BeAttacked() override;
    bool UseBaseRemoveDeleyDropTime() const override { return false; }
    float RemoveDeleyDropTime() const override { return kDropHold; }

    // The wrapping's reaction to a hit, by the layers shown before it.
    void PlayAttackedAnimation();
    // The burst of the wrapping, by the layers left after the hit.
    void PlayAttackedParticle();

protected:
    void OnEnable() override;

private:
    bool Across() const { return directionType == DirectionType::Horizontal; }
};

}  // namespace vr
