/*
 * Weighs the highest unlocked level against the saved record and the device's country to decide on
 * an automatic prompt.
 */
#include "meta/daily/RateLogic.h"

#include "app/DeviceU.h"
#include "app/player/PlayerData.h"
#include "meta/daily/RateData.h"

#include <algorithm>

namespace vr {

bool RateLogic::isCanShowRateAlert() {
    if (!isCountryId) isCountryId = DeviceU::IsCountry_ID();
    return !*isCountryId;
}

bool RateLogic::IsNeedAutoShowAlert() {
    RateData& rate = RateData::Instance();
    const int32_t level = PlayerData::Instance().MaxUnlockLevelId();
    if (!isCanShowRateAlert() || rate.isHadRateFinish || rate.lastShowRateAlertLevelId >= level) return false;
    if (std::find(std::begin(kMilestones), std::end(kMilestones), level) == std::end(kMilestones)) return false;
    // Asking has an effect: at level 15 the first call returns true and the next one false, until
    // level 45 is reached.
    rate.lastShowRateAlertLevelId = level;
    return true;
}

}  // namespace vr
