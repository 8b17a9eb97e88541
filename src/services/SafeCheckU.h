// Guards of the competitive activities against a wrong device clock: they run only with a network connection and a
// device clock within ten minutes of the server-corrected one.
#pragma once
#include <cstdint>

namespace vr {

struct SafeCheckU {
    static constexpr int64_t kMaxClockSkewMs = 600'000;

    static bool IsSafeCheckPass_Network();
    static bool IsSafeCheckPass_LocalTime();
    static bool IsSafeCheckPass_NetworkAndTime();
};

}  // namespace vr
