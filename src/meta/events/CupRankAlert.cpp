#include "meta/events/CupRankAlert.h"

#include "core/CoreState.h"
#include "engine/base/Log.h"

namespace vr {

AssetQueuePtr CupRankAlert::PreLoad() {
    Unbuilt();
    return AssetQueueU::ApplyQueue();
}

void CupRankStartAlert::Init(int32_t) { Unbuilt(); }

// No table yet: joining gives nothing.
CupRankConfig& CupRankConfig::Instance() { return CoreState::Current().Store<CupRankConfig>(); }

}  // namespace vr
