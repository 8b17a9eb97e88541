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
    VR_SAVED_FIELDS(Theme)
};

}  // namespace vr
