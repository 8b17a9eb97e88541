// Quick yes-or-no match tests on one cell, for the swap test of the move search: cheaper than a scan.
#pragma once

namespace vr {

class Tile;

struct MatchU {
    // The cell's element can match on its cell and stands in a row, column or square of its own colour.
    static bool HasMatch(const Tile* grid);
    static bool HasHorizontalMatch(const Tile* grid);
    static bool HasVerticalMatch(const Tile* grid);
    // One of the four 2 x 2 squares that hold the cell matches whole.
    static bool HasTianMatch(const Tile* grid);
};

}  // namespace vr
