// Log documents in the cloud: counts of new installs and active players per day and store, of players reaching each
// level, and diagnostic reports. Counts are added at the store, so that devices writing at once lose none.
#pragma once
#include <cstdint>
#include <string>

namespace vr {

struct FireLogU {
    // Adds one to today's count of new installs.
    static void Log_DayAdd();
    // Adds one to today's count of active players.
    static void Log_DayAlive();
    // One more player has unlocked the level: counted over all players and over those who began on this version.
    static void Log_LevelUnlock(int32_t levelId);
    // A diagnostic report under the log's name, as a document of its own.
    static void Log_DebugLog(const std::string& logName, const std::string& logStr);
};

}  // namespace vr
