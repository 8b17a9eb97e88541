// One candle of the cake bomb and of the candlestick: unlit, lighting (a spark, then a small flame, then the full
// one), burning, or flickering for half a second after a tap before it burns steadily again.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <cstdint>

namespace vr {

class Node;

class CakeBombCandle : public Component {
    VR_COMPONENT(CakeBombCandle, Component)
public:
    // 0 the cake bomb's, 1 the candlestick's: they light at their own pace.
    int32_t candleType = 0;
    // The spark that lights the wick, and the flame.
    Ref<Node> spark;
    Ref<Node> flame;
    VR_FIELDS(candleType, spark, flame)

public:
    static constexpr int kUnlit = 0, kLighting = 1, kBurning = 2, kFlicker = 3;
    // The candlestick's candle: spark, small flame at this time, burning at the next.
    static constexpr float kSmallFlameAt = 0.18f;
    static constexpr float kBurningAt = 0.24f;
    static constexpr float kFlickerSeconds = 0.5f;

    int state = kUnlit;
    void SetState(int newState);

private:
    void Show(bool showSpark, bool showFlame, float flameScale);
    // A later state cancels the steps an earlier one scheduled.
    int stateChanges_ = 0;
};

}  // namespace vr
