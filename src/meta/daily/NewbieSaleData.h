// The new-player offer's record.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct NewbieSaleData : BaseData<NewbieSaleData> {
    static constexpr const char* kKey = "S_NewbieSaleData";
    int64_t startTime = -1;
    VR_SAVED_FIELDS(startTime)
};

}  // namespace vr
