#include "meta/events/CupRankAlert.h"

#include "engine/base/Log.h"

namespace vr {

AssetQueuePtr CupRankAlert::PreLoad() {
    Unbuilt();
    return AssetQueueU::ApplyQueue();
}

void CupRankStartAlert::Init(int32_t) { Unbuilt(); }

}  // namespace vr
