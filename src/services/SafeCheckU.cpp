/*
 * Compares the raw wall clock with TimeU's time in either direction, with a skew of exactly
 * 600,000 ms still passing; the combined check tests the network first.
 */
#include "services/SafeCheckU.h"

#include "app/DeviceU.h"
#include "core/CoreState.h"
#include "core/TimeU.h"

#include <cstdlib>

namespace vr {

bool SafeCheckU::IsSafeCheckPass_Network() { return DeviceU::IsNetworkAvailable(); }

bool SafeCheckU::IsSafeCheckPass_LocalTime() {
    const int64_t device = CoreState::Current().Wall().NowEpochMs();
    return std::llabs(device - TimeU::Now()) <= kMaxClockSkewMs;
}

bool SafeCheckU::IsSafeCheckPass_NetworkAndTime() { return IsSafeCheckPass_Network() && IsSafeCheckPass_LocalTime(); }

}  // namespace vr
