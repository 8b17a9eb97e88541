#include "meta/daily/SpinData.h"

#include "engine/base/Log.h"

namespace vr {

VR_DATA_BLOCK(SpinData, 18, Cloud)

void SpinData::DayRefresh(int64_t) { Unbuilt(); }

}  // namespace vr
