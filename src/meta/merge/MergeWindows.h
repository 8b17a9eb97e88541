// The merge mini-game's endless gifts as the main screen opens them.
#pragma once
#include "core/AssetQueue.h"

namespace vr {

struct MergeEndlessGiftAlert {
    static AssetQueuePtr PreLoad();
};

}  // namespace vr
