// The wooden crate: one to five planked layers, each hit knocking one off with splinters of that layer, the last one
// splitting the crate open.
#pragma once
#include "elements/obstacles/barriers/BarrierSprite.h"

namespace vr {

class WoodBox : public BarrierSprite {
    VR_COMPONENT(WoodBox, BarrierSprite)
public:
    static constexpr std::string_view kHitSound = "LevelScene/SFX_Elements_Donut";
    static constexpr std::string_view kBreakSound = "LevelScene/SFX_Elements_WoodBox";
    static constexpr std::string_view kTapSound = "LevelScene/SFX_Elements_BoxCollision";
    static constexpr float kBreakVolume = 0.8f;

    void PlaySound_BeAttacked() override;
    // The splinters of every layer the crate has.
    void Preload() override;
    // A knock, a shake and a lift for half a second; the colour box taps the same way.
    void OnTouchClick() override;
    float RemoveDeleyDropTime() const override { return kQuickRemoveDelayDropTime; }
    // One layer off, and the splinters of the layer that came off.
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;

    // The tap of the crates: knock, shake, lift.
    static void TapBox(BarrierSprite& box);
};

}  // namespace vr
