// The new-player offer's record.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct NewbieSaleData : BaseData<NewbieSaleData> {
    static constexpr const char* kKey = "S_NewbieSaleData";
    int64_t startTime = -1;
    int64_t endTime = 0;
    int32_t autoShowAlertCount = 0;
    VR_SAVED_FIELDS(startTime, endTime, autoShowAlertCount)
};

}  // namespace vr
