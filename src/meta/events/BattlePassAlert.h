// The battle pass's window as the main screen opens it.
#pragma once
#include "core/AssetQueue.h"

namespace vr {

struct BattlePassAlert {
    static AssetQueuePtr PreLoad();
};

}  // namespace vr
