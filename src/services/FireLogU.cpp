#include "services/FireLogU.h"

#include "engine/base/Log.h"

namespace vr {

void FireLogU::Log_DebugLog(std::string_view name, std::string_view text) {
    Unbuilt();
    Log::Info("debug report {}: {}", name, text);
}

}  // namespace vr
