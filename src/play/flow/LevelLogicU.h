// Helpers over the level controller's records.
#pragma once
#include "engine/base/OrderedMap.h"

namespace vr {

struct LevelLogicU {
    // The entrance's run record (kind -> run length, one kind at most); null when it has none or no level runs.
    static const OrderedMap<int, int>* GetEntranceFixedWightDic(int tileIndex);
    // Replaces the entrance's run record with key -> count.
    static void SetEntranceFixedWightDic(int tileIndex, int key, int count);
};

}  // namespace vr
