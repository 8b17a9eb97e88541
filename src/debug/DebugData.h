// The developer build's switches. The stored ones are the save's debug block; the screen size that the resolution
// panel picks is kept apart and never stored.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>
#include <map>
#include <string>

namespace vr {

struct DebugData : BaseData<DebugData> {
    static constexpr const char* kKey = "Z_DebugData";
    // 1 forces ads on, 2 forces them off, anything else decides nothing.
    int32_t AD_ForceShowMode = 0;
    // Spending items takes nothing.
    bool ItemDoNotCost = false;
    std::map<std::string, int64_t> randomLongMap{};
    VR_SAVED_FIELDS(AD_ForceShowMode, ItemDoNotCost, randomLongMap)

    // A design screen chosen in the developer build; 0 or below means none.
    static inline int DebugScreenWidth = 0;
    static inline int DebugScreenHeight = 0;
};

}  // namespace vr
