#include "meta/events/BattlePassAlert.h"

#include "engine/base/Log.h"

namespace vr {

AssetQueuePtr BattlePassAlert::PreLoad() {
    Unbuilt();
    return AssetQueueU::ApplyQueue();
}

}  // namespace vr
