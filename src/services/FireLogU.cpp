#include "services/FireLogU.h"

#include "engine/base/Log.h"

namespace vr {

void FireLogU::Log_DayAdd() { Unbuilt(); }
void FireLogU::Log_DebugLog(const std::string&, const std::string&) { Unbuilt(); }

}  // namespace vr
