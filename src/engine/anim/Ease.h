// Easing curves by number. The numbers are stored in settings and templates, so they never change: 0 unset (the
// project's default, out-quad), 1 linear, then in, out and in-out for each family in a fixed order.
#pragma once
#include "engine/base/Enum.h"

namespace vr {

VR_ENUM(Ease, int32_t, Unset = 0, Linear = 1,                //
        InSine = 2, OutSine = 3, InOutSine = 4,              //
        InQuad = 5, OutQuad = 6, InOutQuad = 7,              //
        InCubic = 8, OutCubic = 9, InOutCubic = 10,          //
        InQuart = 11, OutQuart = 12, InOutQuart = 13,        //
        InQuint = 14, OutQuint = 15, InOutQuint = 16,        //
        InExpo = 17, OutExpo = 18, InOutExpo = 19,           //
        InCirc = 20, OutCirc = 21, InOutCirc = 22,           //
        InElastic = 23, OutElastic = 24, InOutElastic = 25,  //
        InBack = 26, OutBack = 27, InOutBack = 28,           //
        InBounce = 29, OutBounce = 30, InOutBounce = 31)

inline constexpr Ease kDefaultEase = Ease::OutQuad;
// The overshoot of the back family when none is given.
inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased value at normalised time t (clamped to 0..1); 0 at 0 and exactly 1 at 1 for every kind. `overshoot` is
// how far the back family overshoots (and the elastic family's amplitude, at least 1); `period` the elastic
// family's period, where 0 means 0.3.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0.0f);

}  // namespace vr
