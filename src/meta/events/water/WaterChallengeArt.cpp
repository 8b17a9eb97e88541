/*
 * Builds picture names by appending a size suffix chosen from the device's performance level, and
 * leaves the banner question to the ad service.
 */
#include "meta/events/water/WaterChallengeArt.h"

#include "app/DeviceU.h"
#include "services/ads/ADU.h"

namespace vr {

std::string WaterChallengeArt::TierPicture(std::string_view picture, bool withSuperLow) {
    std::string_view suffix;
    switch (DeviceU::GetPerformLevel()) {
        case PerformLevel::SuperLow:
            suffix = withSuperLow ? "_superlow" : "_low";
            break;
        case PerformLevel::Low:
            suffix = "_low";
            break;
        case PerformLevel::Mid:
        case PerformLevel::High:
            suffix = "_high";
            break;
        default:
            // Leaves before the append, so the caller gets an empty string, not the bare name.
            return {};
    }
    // "Box" on a Mid device gives "Box_high"; no folder is prepended.
    return std::string(picture).append(suffix);
}

bool WaterChallengeArt::BannerAllowed() { return ADU::IsMatchAdShowEnv_Banner(); }

}  // namespace vr
