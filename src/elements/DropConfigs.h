// The drop weights that the level editor keeps for tin cans and snow elements: what one of them, or all of them,
// would let fall when opened. Stored with the level; play does not read them yet.
#pragma once
#include "board/level/LevelRecords.h"

#include <vector>

namespace vr {

struct TinCanConfig {
    std::vector<EntranceGenConfig> entranceConfigList;
};

struct SnowConfig {
    std::vector<EntranceGenConfig> entranceConfigList;
};

}  // namespace vr
