// Timed vibration through the device's vibrator, in one of five lengths.
#pragma once
#include "engine/base/Enum.h"

#include <cstdint>

namespace vr {

VR_ENUM(EVibatorType, int32_t, VeryShort = 0, Short = 1, Normal = 2, Long = 3, VeryLong = 4)

struct VibratorU {
    // The length of a type in milliseconds; 0 for a value outside the five.
    static int64_t LengthOf(EVibatorType type);
    static void PlayerVibrator(EVibatorType type);
    // Vibrates when the device can; soundId and loopCount play no part.
    static void Play(int32_t soundId, int32_t loopCount, int64_t millisec);
    static void Vibrate(int64_t millisec);
    // The system's API level: read once from its description ("API-33"), 1 when it names none, 0 off Android.
    static int32_t AndroidVersion();
};

}  // namespace vr
