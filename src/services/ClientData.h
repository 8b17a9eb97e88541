// Client statistics kept on the device for analytics: when the daily reports were last sent, and which of the
// retention reports (days 0, 1, 2, 3 and 7 after the first open) have gone out.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct ClientData : BaseData<ClientData> {
    static constexpr const char* kKey = "Z_ClientData";
    // Whole days since the player's first open; 0 when that time is unknown.
    static int64_t GetDaysFromFirstLaunch();

    // When the daily language event was last sent (epoch ms).
    int64_t lastRecordTime_GameLanguage = 0;
    bool isRecordDay0 = false;
    bool isRecordDay1 = false;
    bool isRecordDay2 = false;
    bool isRecordDay3 = false;
    bool isRecordDay7 = false;
    // When the last daily-active statistic was written.
    int64_t lastLogTime_DayActive = 1'742'198'400'000;
    VR_SAVED_FIELDS(lastRecordTime_GameLanguage, isRecordDay0, isRecordDay1, isRecordDay2, isRecordDay3, isRecordDay7,
                    lastLogTime_DayActive)
};

}  // namespace vr
