// The weekend sale's record.
#pragma once
#include "app/save/BaseData.h"
#include "core/ModuleTypes.h"

#include <cstdint>

namespace vr {

struct WeekendSaleData : BaseData<WeekendSaleData> {
    static constexpr const char* kKey = "S_WeekendSaleData";
    // BlackFriday while it runs, else none.
    ActivityTheme Theme = ActivityTheme::None;
    int64_t endTime = 0;
    int32_t autoShowAlertCount = 0;
    VR_SAVED_FIELDS(Theme, endTime, autoShowAlertCount)
};

}  // namespace vr
