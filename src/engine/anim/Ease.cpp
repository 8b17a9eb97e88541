/*
 * Maps progress from 0 to 1 onto an eased value. Evaluate clamps the time, settles both ends
 * exactly, and then picks a curve. Most families are written once as an in-curve, from which Out
 * and InOut derive the other forms by mirroring; bounce starts from its out form, and elastic has
 * formulas of its own. Back and elastic curves can leave the range 0 to 1 on the way.
 */
#include "engine/anim/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vr {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas that meet at height 1. The comma expression first shifts t to the middle of its
// arc: t = 0.5 becomes about -0.045, giving 0.0156 + 0.75 = 0.7656.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

float Elastic(float t, float amplitude, float period, bool in) {
    if (period <= 0) period = 0.3f;
    float s;
    // asin needs an argument of at most 1, so smaller amplitudes are raised to 1. The shift s
    // makes the sine term cancel exactly, so the in form reaches 1 at t = 1 and the out form
    // starts at 0.
    if (amplitude < 1) {
        amplitude = 1;
        s = period / 4;
    } else {
        s = period / (2 * kPi) * std::asin(1 / amplitude);
    }
    if (in) {
        t -= 1;
        return -(amplitude * std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / period));
    }
    return amplitude * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / period) + 1;
}

float InOutElastic(float t, float amplitude, float period) {
    // Must come before the calls, as Elastic would put in 0.3 itself. Each half runs at double
    // speed, so a period of 0.45 spans 0.225 of the whole time.
    if (period <= 0) period = 0.3f * 1.5f;
    return t < 0.5f ? Elastic(t * 2, amplitude, period, true) * 0.5f
                    : Elastic(t * 2 - 1, amplitude, period, false) * 0.5f + 0.5f;
}

// A family's in-curve turned into its out and in-out forms.
template <typename In>
float Out(In in, float t) {
    // For a square in-curve, t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1 - in(1 - t);
}
template <typename In>
float InOut(In in, float t) {
    // Relies on in(1) being 1, so that both halves meet at 0.5.
    return t < 0.5f ? in(t * 2) * 0.5f : 1 - in((1 - t) * 2) * 0.5f;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot, float period) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Exact ends matter because some formulas only come near them: the exponential in elastic is
    // still 2^-10 at the far end.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    auto power = [](float p) { return [p](float x) { return std::pow(x, p); }; };
    auto sine = [](float x) { return 1 - std::cos(x * kPi / 2); };
    auto expo = [](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * (x - 1)); };
    auto circ = [](float x) { return 1 - std::sqrt(1 - x * x); };
    // With a positive overshoot this dips below 0 first: for 1.5, x = 0.5 gives -0.0625, and the
    // curve is back at 0 by x = 0.6.
    auto back = [overshoot](float x) { return x * x * ((overshoot + 1) * x - overshoot); };
    auto bounce = [](float x) { return 1 - OutBounce(1 - x); };
    switch (ease) {
        case Ease::Unset:
            // The caller's overshoot and period are not passed on. kDefaultEase must not itself be
            // Unset, or this would call itself without end.
            return Evaluate(kDefaultEase, t);
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return sine(t);
        case Ease::OutSine:
            return Out(sine, t);
        case Ease::InOutSine:
            return InOut(sine, t);
        case Ease::InQuad:
            return power(2)(t);
        case Ease::OutQuad:
            return Out(power(2), t);
        case Ease::InOutQuad:
            return InOut(power(2), t);
        case Ease::InCubic:
            return power(3)(t);
        case Ease::OutCubic:
            return Out(power(3), t);
        case Ease::InOutCubic:
            return InOut(power(3), t);
        case Ease::InQuart:
            return power(4)(t);
        case Ease::OutQuart:
            return Out(power(4), t);
        case Ease::InOutQuart:
            return InOut(power(4), t);
        case Ease::InQuint:
            return power(5)(t);
        case Ease::OutQuint:
            return Out(power(5), t);
        case Ease::InOutQuint:
            return InOut(power(5), t);
        case Ease::InExpo:
            return expo(t);
        case Ease::OutExpo:
            return Out(expo, t);
        case Ease::InOutExpo:
            return InOut(expo, t);
        case Ease::InCirc:
            return circ(t);
        case Ease::OutCirc:
            return Out(circ, t);
        case Ease::InOutCirc:
            return InOut(circ, t);
        case Ease::InElastic:
            // The elastic curves take `overshoot` as their amplitude.
            return Elastic(t, overshoot, period, true);
        case Ease::OutElastic:
            return Elastic(t, overshoot, period, false);
        case Ease::InOutElastic:
            return InOutElastic(t, overshoot, period);
        case Ease::InBack:
            return back(t);
        case Ease::OutBack:
            return Out(back, t);
        case Ease::InOutBack: {
            // The in-out form overshoots by the same amount at each end, which needs the larger constant.
            const float s = overshoot * 1.525f;
            // `back` has already captured the unscaled overshoot, so the curve is written again
            // with s.
            auto b = [s](float x) { return x * x * ((s + 1) * x - s); };
            return InOut(b, t);
        }
        case Ease::InBounce:
            return bounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(bounce, t);
    }
    // A value outside the enumeration eases linearly.
    return t;
}

}  // namespace vr
