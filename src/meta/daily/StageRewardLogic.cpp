#include "meta/daily/StageRewardLogic.h"

#include "engine/base/Log.h"

namespace vr {

void StageRewardLogic::RefreshLogic(int64_t) { Unbuilt(); }

}  // namespace vr
