// Diagnostic reports sent to the crash and log service, for faults seen on players' devices.
#pragma once
#include <string_view>

namespace vr {

struct FireLogU {
    static void Log_DebugLog(std::string_view name, std::string_view text);
};

}  // namespace vr
