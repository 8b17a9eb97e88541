// The cells a level marks for an element (where a bubble machine, bedside table, incubator or pizza spawner sends
// things, where a big candy must not go), and a pair of linked cells that play places two-cell elements on.
#pragma once
#include "engine/base/Enum.h"

#include <cstdint>

namespace vr {

VR_ENUM(TargetAreaType, int32_t, FirstArea = 0, SecondArea = 1, ExceptArea = 2)

struct TargetArea {
    int tileIndex = 0;
    TargetAreaType areaType = TargetAreaType::FirstArea;

    TargetArea(int tile, TargetAreaType type) : tileIndex(tile), areaType(type) {}
};

struct TwoConnectArea {
    int firstTileIndex = 0;
    int secondTileIndex = 0;

    TwoConnectArea(int tileIndex1, int tileIndex2) : firstTileIndex(tileIndex1), secondTileIndex(tileIndex2) {}
    // The two pairs share a cell.
    bool isCross(const TwoConnectArea& area) const {
        return firstTileIndex == area.firstTileIndex || firstTileIndex == area.secondTileIndex ||
               secondTileIndex == area.firstTileIndex || secondTileIndex == area.secondTileIndex;
    }
};

}  // namespace vr
