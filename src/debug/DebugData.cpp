#include "debug/DebugData.h"

#include "core/ScreenU.h"
#include "debug/DebugMgr.h"

namespace vr {

VR_DATA_BLOCK(DebugData, 4, Device)

// The resolution panel's screen replaces the measured one in the screen metrics of a developer build.
VR_ANSWER(ScreenU::debugScreenHeight, [] { return DebugMgr::IsDevMode() ? DebugData::DebugScreenHeight : 0; })

}  // namespace vr
