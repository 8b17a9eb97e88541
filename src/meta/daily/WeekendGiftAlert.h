// The weekend offer's window (its path follows the season's theme), as the main screen opens it.
#pragma once
#include "core/AssetQueue.h"

#include <string_view>

namespace vr {

struct WeekendGiftAlert {
    static AssetQueuePtr PreLoad();
};

}  // namespace vr
