// The rating prompt's record: whether the player has touched the stars, and the milestone of the last prompt.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct RateData : BaseData<RateData> {
    static constexpr const char* kKey = "L_RateData";
    // Set on letting go of the stars: no prompt comes again.
    bool isHadRateFinish = false;
    int32_t lastShowRateAlertLevelId = 0;
    VR_SAVED_FIELDS(isHadRateFinish, lastShowRateAlertLevelId)
};

}  // namespace vr
