/*
 * Hands callers the queue from AssetQueueU::ApplyQueue, adding no assets itself.
 */
#include "meta/merge/MergeWindows.h"

#include "engine/base/Log.h"

namespace vr {

AssetQueuePtr MergeEndlessGiftAlert::PreLoad() {
    Unbuilt();
    return AssetQueueU::ApplyQueue();
}

}  // namespace vr
