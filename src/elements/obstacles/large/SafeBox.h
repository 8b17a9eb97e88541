// The safe box: a 2 x 2 safe that takes one hit point a hit, showing each step of its damage with a break, a sound
// and a dent of its own, and is gone at 0. Its templates SafeBox1 to SafeBox5 start at that many hit points.
#pragma once
#include "elements/obstacles/large/LargeSprite.h"

namespace vr {

class SafeBox : public LargeSprite {
    VR_COMPONENT(SafeBox, LargeSprite)
public:
    static constexpr float kRefillDelay = 0.26667f;
    static constexpr std::string_view kBreak = "SafeBox/SafeBox_Break";

    // Shows the safe in the state of its template's starting hit points.
    void Init(std::shared_ptr<LargeConfig> config) override;
    using LargeSprite::Init;
    void PlaySound_BeAttacked() override;
    // A hit raises the safe only through the tap reaction that follows it.
    int Excel_OrderAddWhenAttacked() const override { return 0; }
    void Preload() override;
    void OnTouchClick() override;
    float RemoveDeleyDropTime() const override { return kRefillDelay; }
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
};

}  // namespace vr
