#include "play/flow/EffectMergeAnimU.h"

#include "engine/base/Log.h"

namespace vr {

// Until the merge's lights are made there is nothing to warm.
void EffectMergeAnimU::PreWarm() { Unbuilt(); }

}  // namespace vr
