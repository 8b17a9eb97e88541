#include "meta/daily/SpinData.h"

#include "engine/base/Log.h"

namespace vr {

VR_DATA_BLOCK(SpinData)

void SpinData::DayRefresh(int64_t) { Unbuilt(); }

}  // namespace vr
