#include "services/OnlineConfigMgr.h"

#include "engine/base/Log.h"

namespace vr {

VR_DATA_BLOCK(OnlineConfigMgr, 8, Device)

void OnlineConfigMgr::RequestServerConfig() { Unbuilt(); }

}  // namespace vr
