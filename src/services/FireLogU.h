// Log documents in the cloud: daily counts and diagnostic reports.
#pragma once
#include <cstdint>
#include <string>

namespace vr {

struct FireLogU {
    // Adds one to today's count of new installs.
    static void Log_DayAdd();
    // One more player has unlocked the level.
    static void Log_LevelUnlock(int32_t levelId);
    static void Log_DebugLog(const std::string& logName, const std::string& logStr);
};

}  // namespace vr
