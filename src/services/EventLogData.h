// What the analytics log has already reported on this device.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct EventLogData : BaseData<EventLogData> {
    static constexpr const char* kKey = "Z_EventLogData";
    // The cloud save's size warning was reported.
    bool hasLogFBMemoryWarn = false;
    VR_SAVED_FIELDS(hasLogFBMemoryWarn)
};

}  // namespace vr
