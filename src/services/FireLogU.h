// Log documents in the cloud: daily counts and diagnostic reports.
#pragma once
#include <string>

namespace vr {

struct FireLogU {
    // Adds one to today's count of new installs.
    static void Log_DayAdd();
    static void Log_DebugLog(const std::string& logName, const std::string& logStr);
};

}  // namespace vr
