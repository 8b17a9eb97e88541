#include "meta/merge/MergeData.h"

#include "engine/base/Log.h"

namespace vr {

VR_DATA_BLOCK(MergeData, 23, Device)

void MergeData::DayRefresh(int64_t) { Unbuilt(); }

}  // namespace vr
