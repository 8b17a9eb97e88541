// The remove-ads offer's record.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct RemoveAdData : BaseData<RemoveAdData> {
    static constexpr const char* kKey = "S_RemoveAdSaleData";
    // The offer was bought.
    bool isHadBuy = false;
    int32_t autoShowAlertCount = 0;
    VR_SAVED_FIELDS(isHadBuy, autoShowAlertCount)
};

}  // namespace vr
