#include "meta/events/CupRankData.h"
#include "engine/base/Log.h"

namespace vr {

VR_DATA_BLOCK(CupRankData, 29, Cloud)

void CupRankData::DoSomeThingAfterLoad() { Unbuilt(); }

}  // namespace vr
