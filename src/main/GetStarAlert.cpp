#include "main/GetStarAlert.h"

#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(GetStarAlert)

AssetQueuePtr GetStarAlert::PreLoad() {
    Unbuilt();
    return AssetQueueU::ApplyQueue();
}

void GetStarAlert::Open() { Unbuilt(); }

}  // namespace vr
