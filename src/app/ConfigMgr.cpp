#include "app/ConfigMgr.h"

#include "engine/base/Log.h"

namespace vr {

void ConfigMgr::Init() { Unbuilt(); }

}  // namespace vr
