#include "meta/daily/SignData.h"

#include "engine/base/Log.h"

namespace vr {

VR_DATA_BLOCK(SignData)

void SignData::DayRefresh(int64_t) { Unbuilt(); }

}  // namespace vr
