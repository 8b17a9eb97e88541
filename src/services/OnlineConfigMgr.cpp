#include "services/OnlineConfigMgr.h"

#include "engine/base/Log.h"

namespace vr {

void OnlineConfigMgr::RequestServerConfig() { Unbuilt(); }

}  // namespace vr
