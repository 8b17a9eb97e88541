// A gravity path drawn by the level designer: key cells joined by straight runs. It derives the arrival and departure
// directions of every cell along it and writes them into the cells of the level being edited; play reads only the
// cells' own directions.
#pragma once
#include "core/ElementTypes.h"
#include "engine/base/OrderedMap.h"

#include <memory>
#include <vector>

namespace vr {

class LevelConfig;

struct TileDirectionConfig {
    // The key cells in drawing order; two consecutive ones are never equal.
    std::vector<int> keyPointIndexs;
    // Derived from the key cells: every cell along the path in travel order, and each one's directions.
    std::vector<int> allPointIndexs;
    OrderedMap<int, DirectionType> index_MoveDirection1;
    OrderedMap<int, DirectionType> index_MoveDirection2;

    // Appends a key cell unless it repeats the last one, and derives the path again.
    void addKeyPoint(int tileIndex);
    // -1 for a path without key cells.
    int getFirstKeyPointIndex() const;
    int getLastKeyPointIndex() const;
    // Rebuilds the derived fields; a path of fewer than two key cells keeps what it held.
    void genMoveDirection();
    // Writes the path's directions into the cells of the edited level that have a tile; bare cells keep theirs.
    void updateTileConfig(LevelConfig& level) const;
    // Puts the path's cells back to falling straight down.
    void clearTileConfig(LevelConfig& level) const;
    // A copy built again from the key cells.
    std::shared_ptr<TileDirectionConfig> Dcpy() const;
    void Reset();
};

}  // namespace vr
