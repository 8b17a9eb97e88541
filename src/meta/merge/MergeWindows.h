// The merge mini-game's windows as the main screen opens them: the board and the endless gifts.
#pragma once
#include "core/AssetQueue.h"

namespace vr {

struct MergeView {
    static AssetQueuePtr PreLoad();
};

struct MergeEndlessGiftAlert {
    static AssetQueuePtr PreLoad();
};

}  // namespace vr
