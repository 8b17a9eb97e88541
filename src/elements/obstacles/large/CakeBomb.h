// The cake bomb: a 2 x 2 cake with eight candles, two of each of red, green, blue and yellow. A match beside it lights
// a candle of its colour, any other hit the next unlit one; when its last hit point is gone the cake flies up over the
// board and its fireworks hit every element once. A second cake finished meanwhile waits for the first to be done.
#pragma once
#include "elements/obstacles/large/CakeBombCandle.h"
#include "elements/obstacles/large/LargeSprite.h"

#include <string_view>
#include <vector>

namespace vr {

class CakeBomb : public LargeSprite {
    VR_COMPONENT(CakeBomb, LargeSprite)
public:
    // Green 0-1, blue 2-3, red 4-5, yellow 6-7.
    std::vector<Ref<CakeBombCandle>> candles;
    // Shown behind and in front of the cake while it takes off.
    Ref<Node> backEffect;
    Ref<Node> frontEffect;
    VR_FIELDS(candles, backEffect, frontEffect)

public:
    static constexpr float DestroyedNeedTime = 4.233333f;
    static constexpr int kCandleCount = 8;
    static constexpr std::string_view kRibbons = "CakeBomb/CakeParticle_Ribbons";
    static constexpr std::string_view kRibbonsBomb = "CakeBomb/CakeParticle_RibbonsBomb";

    int maxHp = 0;
    int redAttack = 0, greenAttack = 0, blueAttack = 0, yellowAttack = 0;
    // The colour of the side hit being taken; None for any other hit.
    FlexElementType curAttackType = FlexElementType::None;

    // Game time before which another cake's take-off is still running; shared by every cake of the level.
    static float& nextDestroyedTime();

    void UpdateElementSprite() override;
    void Preload() override;
    void OnTouchClick() override;
    void Destroyed() override;
    void BeSideAttacked2(int atkedElementIndex, int matchColorType, int matchColorType2) override;
    void BeSideAttacked(int atkedElementIndex, int matchColorType) override;
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    void Collected() override;

    // Lights the next candle of the colour (1 to 4), or of the first colour with one left for -1; shakes the cake
    // and lights nothing when none is left. Other colours light nothing.
    bool LightCandle(int matchColorType);
    // Whether a hit of the colour would light a candle.
    bool CanLight(int matchColorType) const;
    void ChangeSlotAttachment(std::string_view slotName, std::string_view state);
    void ShakeByAttack();
    // Candles lit of a colour (1 to 4).
    int LitOf(int matchColorType) const;

protected:
    void OnEnable() override;

private:
    int& CounterOf(int matchColorType);
    void SetCandles(int state);
    void TakeOff();
    void Blast(int recycled);
};

}  // namespace vr
