// One candle of the cake bomb and of the candlestick: unlit, lighting (a spark, then the flame), burning, flickering
// for half a second after a tap, flaring as the cake takes off, and blown out with a wisp of smoke.
#pragma once
#include "engine/base/Enum.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <cstdint>

namespace vr {

class Node;

// Whose candle it is: they light at their own pace.
VR_ENUM(CandleType, int32_t, Cake = 0, Candlestick = 1)

class CakeBombCandle : public Component {
    VR_COMPONENT(CakeBombCandle, Component)
public:
    CandleType candleTyp = CandleType::Cake;
    // The spark that lights the wick, and the burning look with the flame it scales.
    Ref<Node> lightObj;
    Ref<Node> idleObj;
    Ref<Node> fireTrans;
    // Optional looks: the flame that a tap sets flickering, the flare of a take-off, the smoke once blown out. A
    // candle without them flickers its own flame and goes dark.
    Ref<Node> clickObj;
    Ref<Node> activeObj;
    Ref<Node> extinguishObj;
    VR_FIELDS(candleTyp, lightObj, idleObj, fireTrans, clickObj, activeObj, extinguishObj)

public:
    static constexpr int kUnlit = 0, kLighting = 1, kBurning = 2, kFlicker = 3, kFlare = 4, kBlownOut = 5;
    // The candlestick's candle: spark, small flame at this time, burning at the next.
    static constexpr float kSmallFlameAt = 0.18f;
    static constexpr float kBurningAt = 0.24f;
    // The cake's candle burns at this time, and its spark dies away at the next.
    static constexpr float kCakeBurningAt = 0.26f;
    static constexpr float kCakeSparkOutAt = 0.5f;
    static constexpr float kFlickerSeconds = 0.5f;
    static constexpr float kFlareSeconds = 1.25f;

    int state = kUnlit;
    void SetState(int _state);

protected:
    void OnEnable() override;

private:
    void Show(bool showSpark, bool showFlame, float flameScale);
    static void SetShown(const Ref<Node>& node, bool shown);
    // A later state cancels the steps an earlier one scheduled.
    int stateChanges_ = 0;
};

}  // namespace vr
