// Reads of the remote configuration in the terms the game's tests use, and of a found cloud save in the terms the
// sign-in compares it with the device's.
#pragma once
#include "engine/base/Json.h"

#include <cstdint>
#include <string>

namespace vr {

struct CloudU {
    // What the sign-in shows and compares of a cloud save: read through a copy of the save's mirrors, so that each
    // value is taken in the form the device would take it (a number that is no number counts 0, an unreadable date
    // 0).
    struct CloudSave {
        std::string accountId;
        int64_t showId = 0;
        int32_t maxLevelId = 0;
        int32_t coinCount = 0;
        int32_t starCount = 0;
        int64_t lastSyncTime = 0;  // epoch milliseconds
        std::string maxLevelText, coinText, starText;
    };
    static CloudSave ReadCloudSave(const Json& cloudMap);
    // A time as the device's local "yyyy/MM/dd HH:mm:ss"; empty for a time outside the years 1 to 9999.
    static std::string LocalTimeText(int64_t time);

    // The A/B version that the remote configuration gives the key: its whole number, 0 when negative or not a number,
    // and 0 for players who began before the tests. The release-test mode's forced group wins, and before it a
    // developer build's debug force.
    static int32_t getABTestVersion(const std::string& key);
};

}  // namespace vr
