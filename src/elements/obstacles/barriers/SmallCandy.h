// The small gummy, a single-cell obstacle that a two-cell pack throws when it breaks; hitting it collects it for the
// level's gummy goal.
#pragma once
#include "elements/obstacles/barriers/BarrierSprite.h"

namespace vr {

class SmallCandy : public BarrierSprite {
    VR_COMPONENT(SmallCandy, BarrierSprite)
public:
    // The gummy's figure.
    Ref<ClipPlayer> spineAnimation;
    VR_FIELDS(spineAnimation)

public:
    static constexpr float kDropHold = 0.26666668f;
    // The gummy goes to its goal this long after the hit.
    static constexpr float kCollectDelay = 0.43f;
    static constexpr const char* kBurst = "BigCandy_B/CandySmallBreakParticle_1";

    // The landing after a throw.
    void PlayFlyEndAnimation();

    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    void Destroyed() override;
    void Preload() override;
    void OnTouchClick() override;
    void PlaySound_BeAttacked() override;
    bool UseBaseRemoveDeleyDropTime() const override { return false; }
    float RemoveDeleyDropTime() const override { return kDropHold; }
    float CollectedScale() const override { return 0.65f; }

protected:
    void OnEnable() override;

private:
    void PlayOnce(const char* clip);
};

}  // namespace vr
