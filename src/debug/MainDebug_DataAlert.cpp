#include "debug/MainDebug_DataAlert.h"

#include "engine/base/Log.h"

namespace vr {

// No data window yet: the settings window stays.
void MainDebug_DataAlert::Open() { Unbuilt(); }

}  // namespace vr
