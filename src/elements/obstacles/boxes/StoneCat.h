// The stone cat: a statue of a sitting cat in one to three layers of stone. Each hit chips a layer off in a cloud of
// grit; the last one crumbles it, counts it for its goal at once and sends its icon to the goal panel.
#pragma once
#include "elements/obstacles/barriers/BarrierSprite.h"

namespace vr {

class StoneCat : public BarrierSprite {
    VR_COMPONENT(StoneCat, BarrierSprite)
public:
    // Set on the template; nothing plays it.
    Ref<ClipPlayer> jumpAnimator;
    VR_FIELDS(jumpAnimator)

public:
    static constexpr std::string_view kSmoke = "StoneCat/StoneCatBreakParticle_smoke";
    static constexpr std::string_view kCollectParticle = "StoneCat/StoneCatBreakParticle_collect";
    // The grit appears at once; the picture of the layers left a moment later.
    static constexpr float kLayerDelay = 0.16f;
    static constexpr float kAttackRaiseTime = 1.5f;
    // How far above the cat its goal icon appears, in board units before the board's scale.
    static constexpr float kIconLift = 0.086f;
    static constexpr int kIconOrder = 3500;

    // The goal panel's slot of its goal, once it broke; -1 before.
    int collectIndex = -1;
    // Its goal icon flies to the panel rather than the panel just counting.
    bool isNeedFly = false;
    // The icon made ready for the flight.
    Ref<Node> collectTargetObj;

    void PlaySound_BeAttacked() override;
    void Preload() override;
    // The barrier's tap, a scrape of stone and a puff of dust a moment later.
    void OnTouchClick() override;
    float RemoveDeleyDropTime() const override { return kQuickRemoveDelayDropTime; }
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    // Refreshes the goal panel, or starts the icon's flight to it.
    void Collected() override;

protected:
    void OnEnable() override;

private:
    // After the hit's delay: the cat crumbles and its goal is shown.
    void Crumble(bool wasNeeded);
};

}  // namespace vr
