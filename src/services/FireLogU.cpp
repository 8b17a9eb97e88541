#include "services/FireLogU.h"

#include "core/AddressU.h"
#include "engine/base/Log.h"

namespace vr {

void FireLogU::Log_DayAdd() { Unbuilt(); }
void FireLogU::Log_DebugLog(const std::string&, const std::string&) { Unbuilt(); }

// The loader reports the loads that failed on players' devices.
VR_ANSWER(AddressU::diagnosticLog, &FireLogU::Log_DebugLog)

void FireLogU::Log_LevelUnlock(int32_t) { Unbuilt(); }

}  // namespace vr
