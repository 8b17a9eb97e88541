// Tile indices, compact indices and directions on the board: the arithmetic every board cell, element and level
// section is addressed by. A tile index is row * 1000 + column (row * 1000 - column above the board), so the one-cell
// border around the 11 x 9 board has indices of its own.
#pragma once
#include "core/ElementTypes.h"

#include <glm/vec2.hpp>

#include <cstdlib>
#include <vector>

namespace vr {

struct TileU {
    static constexpr int kMapRowScale = 1000;
    static constexpr int kMapIndexDirectionScale = 1000;

    // The flag is accepted for the callers' sake; the index is the same either way.
    static int GetIndex(int row, int col, bool checkOutMap = false);
    // The tile index of a compact index.
    static int GetIndex(int smallIndex);
    // x is the column and y the row, each truncated toward zero.
    static int GetIndex(glm::vec2 vec);
    // Inline: the falls and the board's look-ups ask for them thousands of times a frame.
    static int GetRow(int index) {
        if (index > -100 && index < 100) return 0;
        const int r = std::abs(index) % kMapRowScale;
        const int q = index / kMapRowScale;
        if (index >= 100) return r <= 100 ? q : q + 1;
        return r <= 100 ? q : q - 1;
    }
    static int GetCol(int index) {
        if (index > -100 && index < 100) return index;
        const int r = std::abs(index) % kMapRowScale;
        return r <= 100 ? r : r - kMapRowScale;
    }

    // row * 9 + col; with checkOutMap, -1 for a cell off the 11 x 9 board.
    static int GetSmallIndex(int row, int col, bool checkOutMap = false);
    // Floor division, so that -1 is (-1, 8).
    static int GetSmallRow(int smallIndex);
    static int GetSmallCol(int smallIndex);

    static bool IsInMap911(int index) { return IsInMap911(GetRow(index), GetCol(index)); }
    static bool IsInMap911(int row, int col);
    static bool IsOutOfMap911(int index) { return !IsInMap911(index); }
    static bool IsOutOfMap911(int row, int col) { return !IsInMap911(row, col); }

    // The neighbour's index, unchecked against the board; -1 for a direction that names no neighbour.
    static int GetIndex_ByDirection(int index, DirectionType directionType);
    // Up, Down, Left, Right.
    static std::vector<int> GetIndexList_Near4(int index);
    // Up, Down, Left, Right, LeftUp, RightUp, LeftDown, RightDown.
    static std::vector<int> GetIndexList_Near8(int index);
    static bool IsNear4(int index1, int index2);
    // Replaces the list's contents with the rectangle's cells, row by row.
    static void GetIndexList_Between(int index1, int index2, std::vector<int>& areaIndexList);
    static DirectionType GetDirection4(int index1, int index2);
    // A cell anywhere in a quadrant counts as that diagonal.
    static DirectionType GetDirection8(int index1, int index2);
    static int GetDistance(int index1, int index2);
};

struct DirectionU {
    // Opposite pairs among Up, Down, Left and Right.
    static bool IsXiangFan(DirectionType directionType1, DirectionType directionType2);
    // Up for anything but the four straight directions.
    static DirectionType getReverseDirection(DirectionType direction);
    // A direction relative to the fall turned by the governing fall direction (Up, Down, Left or Right); None when
    // either is not one of those.
    static DirectionType RotateByFall(DirectionType relative, DirectionType governing);
};

}  // namespace vr
