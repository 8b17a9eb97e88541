#include "meta/daily/SignData.h"

#include "engine/base/Log.h"

namespace vr {

VR_DATA_BLOCK(SignData, 19, Cloud)

void SignData::DayRefresh(int64_t) { Unbuilt(); }

}  // namespace vr
