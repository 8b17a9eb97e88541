/*
 * Registers the device-kept statistics and counts days since the first open.
 */
#include "services/ClientData.h"

#include "app/player/PlayerData.h"
#include "core/TimeU.h"

namespace vr {

VR_DATA_BLOCK(ClientData, 1, Device)

int64_t ClientData::GetDaysFromFirstLaunch() {
    const int64_t firstOpen = PlayerData::Instance().FirstOpenTime();
    if (firstOpen == 0) return 0;
    // Integer division drops the part day: 47 hours give 1.
    return (TimeU::Now() - firstOpen) / TimeU::kDayMs;
}

}  // namespace vr
