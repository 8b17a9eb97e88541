// One short keyboard-tap haptic feedback, for button clicks and for matches and explosions in levels.
#pragma once
#include <cstdint>

namespace vr {

struct HapticU {
    // Taps closer together than this give one.
    static constexpr int64_t kMinGapMs = 100;
    static void Vibrate();
    // When the last tap happened, in milliseconds of the server-corrected clock.
    static int64_t lastVibrateTime();
};

}  // namespace vr
