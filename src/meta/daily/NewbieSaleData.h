// The new-player offer's record: when its one window of 48 hours runs, and whether the pack was bought.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct NewbieSaleData : BaseData<NewbieSaleData> {
    static constexpr const char* kKey = "S_NewbieSaleData";
    // The 48 hours of the offer, epoch ms: -1 until they start, and never started again.
    int64_t startTime = -1;
    int64_t endTime = 0;
    int32_t autoShowAlertCount = 0;
    bool isAlreadyBuy = false;
    VR_SAVED_FIELDS(startTime, endTime, autoShowAlertCount, isAlreadyBuy)
};

}  // namespace vr
