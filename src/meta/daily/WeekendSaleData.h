// The weekend sale's record.
#pragma once
#include "app/save/BaseData.h"
#include "core/ModuleTypes.h"

#include <cstdint>

namespace vr {

struct WeekendSaleData : BaseData<WeekendSaleData> {
    static constexpr const char* kKey = "S_WeekendSaleData";
    static constexpr int32_t kStatusNone = 0;
    static constexpr int32_t kStatusBought = 2;
    // What the count-downs of the weekend button and card run to, epoch ms; the game itself never sets it.
    int64_t endTime = 0;
    int32_t autoShowAlertCount = 0;
    // kStatusBought once the current offer was bought, until the offer closes.
    int32_t status = kStatusNone;
    // BlackFriday while it runs, else none.
    ActivityTheme Theme = ActivityTheme::None;
    VR_SAVED_FIELDS(endTime, autoShowAlertCount, status, Theme)
};

}  // namespace vr
