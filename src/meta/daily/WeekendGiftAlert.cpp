#include "meta/daily/WeekendGiftAlert.h"

#include "engine/base/Log.h"

namespace vr {

AssetQueuePtr WeekendGiftAlert::PreLoad() {
    Unbuilt();
    return AssetQueueU::ApplyQueue();
}

}  // namespace vr
