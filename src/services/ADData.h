// Ad statistics.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct ADData : BaseData<ADData> {
    static constexpr const char* kKey = "J_AdData";
    // The daily reset when a day boundary has passed; nothing for a time below 1.
    void RefreshData(int64_t now);
    // The daily reset, now.
    void DayRefresh(int64_t now);
    VR_NO_SAVED_FIELDS()
};

}  // namespace vr
