// What the analytics log has already reported on this device, so that the once-only events of the new-player
// funnel go out once. Kept on the device only: a player found again elsewhere reports them there too.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct EventLogData : BaseData<EventLogData> {
    static constexpr const char* kKey = "Z_EventLogData";
    // The highest step of the new-player funnel already reported.
    int32_t lastNewbieRecordNo = 0;
    // The highest level whose entry, first move and win were reported.
    int32_t lastNewbieEnterLevelId = 0;
    int32_t lastNewbieOptLevelId = 0;
    int32_t lastNewbieSuccessLevelId = 0;
    // The first level's unlock was counted in the cloud's level statistics.
    bool hadLogLevel_1 = false;
    // The cloud save's size warning was reported.
    bool hasLogFBMemoryWarn = false;
    VR_SAVED_FIELDS(lastNewbieRecordNo, lastNewbieEnterLevelId, lastNewbieOptLevelId, lastNewbieSuccessLevelId,
                    hadLogLevel_1, hasLogFBMemoryWarn)
};

}  // namespace vr
