/*
 * Passes the ad-unit setup call on to Unbuilt().
 */
#include "services/ADIDU.h"

#include "engine/base/Log.h"

namespace vr {

void ADIDU::InitSelfMedConfig() { Unbuilt(); }

}  // namespace vr
