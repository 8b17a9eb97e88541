// The settings the level editor keeps for single-cell barriers that throw items onto other cells.
#pragma once
#include "core/ElementTypes.h"

namespace vr {

struct BedTableConfig {
    static constexpr int kDefaultGenJewelCount = 3;

    ElementColorType colorType{};
    // Items thrown per release.
    int genJewelCount = kDefaultGenJewelCount;
};

struct PizzaSpawnConfig {
    static constexpr int kDefaultGenJewelCount = 3;

    int genJewelCount = kDefaultGenJewelCount;
};

}  // namespace vr
