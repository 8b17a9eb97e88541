// The cells that a spawner has claimed for what it is about to throw: a second spawner of the same kind leaves
// them alone until the first has landed there.
#pragma once

namespace vr {

struct BedTableU {
    // The cell is held by a bedside table.
    static bool IsTargetTileLock(int tileIndex);
};

struct TopHatU {
    // The cell is held by a top hat.
    static bool IsTargetTileLock(int tileIndex);
};

struct PizzaSpawnU {
    // The cell is held by a pizza spawner.
    static bool IsTargetTileLock(int tileIndex);
};

}  // namespace vr
