#include "meta/daily/NewbieSaleLogic.h"

#include "engine/base/Log.h"

namespace vr {

void NewbieSaleLogic::RefreshLogic(int64_t) { Unbuilt(); }

}  // namespace vr
