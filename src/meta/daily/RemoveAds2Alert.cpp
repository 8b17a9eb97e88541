#include "meta/daily/RemoveAds2Alert.h"

#include "engine/base/Log.h"

namespace vr {

AssetQueuePtr RemoveAds2Alert::PreLoad() {
    Unbuilt();
    return AssetQueueU::ApplyQueue();
}

}  // namespace vr
