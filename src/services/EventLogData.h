// What the analytics log has already reported on this device.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct EventLogData : BaseData<EventLogData> {
    static constexpr const char* kKey = "Z_EventLogData";
    // The cloud save's size warning was reported.
    bool hasLogFBMemoryWarn = false;
    // The last level for which each new-player event was sent.
    int32_t lastNewbieEnterLevelId = 0;
    int32_t lastNewbieOptLevelId = 0;
    int32_t lastNewbieSuccessLevelId = 0;
    VR_SAVED_FIELDS(hasLogFBMemoryWarn, lastNewbieEnterLevelId, lastNewbieOptLevelId, lastNewbieSuccessLevelId)
};

}  // namespace vr
