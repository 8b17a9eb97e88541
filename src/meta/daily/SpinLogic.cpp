#include "meta/daily/SpinLogic.h"

#include "engine/base/Log.h"

namespace vr {

void SpinLogic::RefreshLogic(int64_t) { Unbuilt(); }

}  // namespace vr
