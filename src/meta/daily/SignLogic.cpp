#include "meta/daily/SignLogic.h"

#include "engine/base/Log.h"

namespace vr {

void SignLogic::RefreshLogic(int64_t) { Unbuilt(); }

}  // namespace vr
