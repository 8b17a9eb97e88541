#include "meta/daily/NewFriendTaskAlert.h"

#include "engine/base/Log.h"

namespace vr {

AssetQueuePtr NewFriendTaskAlert::PreLoad() {
    Unbuilt();
    return AssetQueueU::ApplyQueue();
}

}  // namespace vr
