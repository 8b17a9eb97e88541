#include "meta/daily/SignAlert.h"

#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(SignAlert)

AssetQueuePtr SignAlert::PreLoad() {
    Unbuilt();
    return AssetQueueU::ApplyQueue();
}

void SignAlert::BoxRewrdsBack() { Unbuilt(); }

void SignAlert::Init() { Unbuilt(); }

}  // namespace vr
