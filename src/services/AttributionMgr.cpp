#include "services/AttributionMgr.h"

#include "engine/base/Log.h"

namespace vr {

void AttributionMgr::Init() { Unbuilt(); }
void AttributionMgr::Close() { Unbuilt(); }

}  // namespace vr
