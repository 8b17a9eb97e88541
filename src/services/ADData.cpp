#include "services/ADData.h"

#include "engine/base/Log.h"

namespace vr {

VR_DATA_BLOCK(ADData, 12, Cloud)

void ADData::RefreshData(int64_t) { Unbuilt(); }

void ADData::DayRefresh(int64_t) { Unbuilt(); }

}  // namespace vr
