// The game's own tween components, which screen and effect templates carry: each animates one property of its node
// between `from` and `to` while it is enabled, once, looping or back and forth, with a delay, an easing formula, an
// optional curve, a count of turns and a finish callback. The base keeps the clock and the turns; a kind maps a
// factor between 0 and 1 onto its property. They live in vr::ui, apart from the engine's Tween handle.
#pragma once
#include "engine/anim/Curve.h"
#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace vr::ui {

VR_ENUM(TweenStyle, int32_t, Once = 0, Loop = 1, PingPong = 2)
VR_ENUM(TweenMoveType, int32_t, Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3, BounceIn = 4, BounceOut = 5)

class Tween : public Component {
    VR_COMPONENT(Tween, Component)
public:
    using FinishFunc = std::function<void(const std::vector<RefBase>&)>;

    TweenMoveType moveType = TweenMoveType::Linear;
    TweenStyle style = TweenStyle::Once;
    // Empty: no curve, the eased factor goes straight to the property.
    Curve curve = Curve::Linear01();
    // Turns of a loop or ping-pong before it finishes; 0 or less runs for ever.
    int32_t times = 0;
    bool ignoreTimeScale = false;
    float delay = 0;
    float duration = 1;
    VR_FIELDS(moveType, style, curve, times, ignoreTimeScale, delay, duration)

public:
    // Rewinds the delay and plays from the start (forward) or the end (reverse); enables the component.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    virtual void ResetToBeginning(bool sample);
    virtual void ResetToEnd(bool sample);
    // The reset of ResetToBeginning without showing the start.
    void ResetData();
    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}
    // Eases the factor, runs it through the curve and shows it.
    void Sample(float factor);
    void SetFinishFunc(FinishFunc onFinished, std::vector<RefBase> args);

    // Factor change per second, signed by the direction, brought up to date with `duration`.
    float amountPerDelta();
    // Counts a turn when turns are limited; true once they are all done.
    bool AddEndCheckTimes();
    bool CheckTimes() const { return times >= 1 && runTimes >= times; }
    static float BounceLogic(float v);

    float Factor() const { return mFactor; }
    int32_t RunTimes() const { return runTimes; }

protected:
    void Update(float dt) override;
    void OnDisable() override;
    // The property at an eased factor (curves may carry it outside 0..1).
    virtual void OnUpdate(float factor) = 0;
    virtual void Step();

private:
    void Finish();

    FinishFunc onFinished_;
    std::vector<RefBase> args_;
    bool mStarted = false;
    double mStartTime = 0;
    float mDuration = 0;
    float mAmountPerDelta = 1000;
    float mFactor = 0;
    double realtime_ = -1;
    int32_t runTimes = 0;
};

}  // namespace vr::ui
