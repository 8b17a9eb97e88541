#include "meta/dress/DressLogic.h"

#include "engine/base/Log.h"

namespace vr {

void DressLogic::RefreshLogic(int64_t) { Unbuilt(); }

}  // namespace vr
