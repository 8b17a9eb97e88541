/*
 * Advances a factor between 0 and 1 each frame and hands the eased result to the derived kind's
 * OnUpdate. Play sets the starting factor and direction and enables the component; Update then
 * calls Step, which waits out the delay, moves the factor, wraps or reflects it by style and
 * samples it. Turns are counted only for loops and ping-pong. Finish disables the tween and then
 * runs the callback.
 */
#include "ui/tween/Tween.h"

#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vr::ui {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The rate of a tween with no duration: it crosses its whole range within one frame.
constexpr float kInstantRate = 1000;

float Fraction(float v) { return v - std::floor(v); }

}  // namespace

void Tween::Play(bool forward) {
    mStarted = false;
    mFactor = forward ? 0.0f : 1.0f;
    float rate = std::abs(amountPerDelta());
    // The size of the rate comes from the duration and its sign from the direction, so a replay
    // works whichever way the last run ended.
    mAmountPerDelta = forward ? rate : -rate;
    SetEnabled(true);
}

void Tween::ResetData() {
    mStarted = false;
    runTimes = 0;
    mFactor = 0;
    // Zero differs from any real duration, so the next amountPerDelta() works the rate out afresh;
    // for a duration of 0 the instant rate set below already fits.
    mDuration = 0;
    mAmountPerDelta = kInstantRate;
}

void Tween::ResetToBeginning(bool sample) {
    ResetData();
    if (sample) Sample(0);
}

void Tween::ResetToEnd(bool sample) {
    ResetData();
    mFactor = 1;
    if (sample) Sample(1);
}

void Tween::SetFinishFunc(FinishFunc onFinished, std::vector<RefBase> args) {
    onFinished_ = std::move(onFinished);
    args_ = std::move(args);
}

float Tween::amountPerDelta() {
    if (duration != mDuration) {
        mDuration = duration;
        float rate = duration > 0 ? std::abs(1.0f / duration) : kInstantRate;
        // A duration changed in mid-run keeps the direction: 0.5 s gives 2 per second forward and
        // -2 in reverse.
        mAmountPerDelta = mAmountPerDelta >= 0 ? rate : -rate;
    }
    return mAmountPerDelta;
}

bool Tween::AddEndCheckTimes() {
    if (times < 1) return false;
    // With times at 3, the third counted turn returns true; a limit below 1 is never counted.
    ++runTimes;
    return runTimes >= times;
}

float Tween::BounceLogic(float v) {
    auto arc = [](float d, float top) { return 7.5625f * d * d + top; };
    // The first segment's 7.5685 is how the curve has always been; it peaks a hair above 1 before the second.
    if (v < 0.363636f) return 7.5685f * v * v;
    // These arcs dip to 0.75, 0.9375 and 0.984375, ever closer to 1, and the last one reaches 1 at
    // v = 1.
    if (v < 0.727272f) return arc(v - 0.545454f, 0.75f);
    if (v < 0.90909f) return arc(v - 0.818181f, 0.9375f);
    return arc(v - 0.9545454f, 0.984375f);
}

void Tween::Sample(float factor) {
    float a = std::clamp(factor, 0.0f, 1.0f);
    switch (moveType) {
        case TweenMoveType::EaseIn:
            // Halfway, ease-in gives about 0.29 and ease-out about 0.71.
            a = 1 - std::sin((1 - a) * kPi / 2);
            break;
        case TweenMoveType::EaseOut:
            a = std::sin(a * kPi / 2);
            break;
        case TweenMoveType::EaseInOut:
            a = a - std::sin(2 * kPi * a) / (2 * kPi);
            break;
        case TweenMoveType::BounceIn:
            a = BounceLogic(a);
            break;
        case TweenMoveType::BounceOut:
            // The same bounce turned round, so the small hops come at the start.
            a = 1 - BounceLogic(1 - a);
            break;
        case TweenMoveType::Linear:
            break;
    }
    // The curve takes the eased value, not the raw factor, so the two shapes combine.
    if (!curve.Empty()) a = curve.Evaluate(a);
    OnUpdate(a);
}

void Tween::Update(float) { Step(); }

void Tween::OnDisable() {
    mStarted = false;
    runTimes = 0;
}

void Tween::Finish() {
    // Disabled before the callback runs, so a callback that calls Play leaves the tween enabled.
    SetEnabled(false);
    if (onFinished_) {
        auto call = onFinished_;  // the callback may set another one
        call(args_);
    }
}

void Tween::Step() {
    const FrameClock& clock = GetWorld().Clock();
    double now = clock.unscaledTime;
    // The first step has no earlier reading to measure from, so its unscaled delta is 0.
    float delta = realtime_ != -1 ? static_cast<float>(now - realtime_) : 0.0f;
    if (!ignoreTimeScale) delta = clock.deltaTime;
    double time = ignoreTimeScale ? clock.unscaledTime : clock.time;
    realtime_ = now;

    if (!mStarted) {
        mStarted = true;
        // The delay counts from the first step after a rewind, not from the call to Play.
        mStartTime = time + delay;
    }
    // The clock reading was already renewed above, so the time spent waiting does not build up
    // into one large delta.
    if (time < mStartTime) return;
    mFactor += delta * amountPerDelta();

    switch (style) {
        case TweenStyle::Once:
            if (duration == 0 || mFactor > 1 || mFactor < 0) {
                // An overshoot such as 1.03 is brought back, so the last sample is exactly the end
                // of the range.
                mFactor = std::clamp(mFactor, 0.0f, 1.0f);
                Sample(mFactor);
                Finish();
                return;
            }
            break;
        case TweenStyle::Loop:
            if (mFactor > 1) {
                // An overshoot carries into the next turn: 1.25 becomes 0.25. After the last turn
                // the factor is held at 1 so the tween rests on its end value.
                mFactor = Fraction(mFactor);
                if (AddEndCheckTimes()) mFactor = 1;
            }
            break;
        case TweenStyle::PingPong:
            if (mFactor > 1) {
                // Each leg counts as a turn, so times at 2 means there and back. The overshoot is
                // reflected: 1.2 becomes 0.8 going down, and -0.2 becomes 0.2 going up.
                mAmountPerDelta = -mAmountPerDelta;
                mFactor = 1 - Fraction(mFactor);
                if (AddEndCheckTimes()) mFactor = 1;
            } else if (mFactor < 0) {
                mAmountPerDelta = -mAmountPerDelta;
                mFactor = Fraction(-mFactor);
                if (AddEndCheckTimes()) mFactor = 0;
            }
            break;
    }
    Sample(mFactor);
    // Checked after sampling, so the resting value is shown before the callback runs.
    if (CheckTimes()) Finish();
}

}  // namespace vr::ui
