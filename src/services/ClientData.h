// Client statistics kept on the device for analytics.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct ClientData : BaseData<ClientData> {
    static constexpr const char* kKey = "Z_ClientData";
    // When the last daily-active event was sent.
    int64_t lastLogTime_DayActive = 1'742'198'400'000;
    VR_SAVED_FIELDS(lastLogTime_DayActive)
};

}  // namespace vr
