/*
 * Works out which cells an area element covers, in the order its users need them, and answers
 * whether a cell belongs to it. The constructors get their cells either from TileU's list between
 * two corners or from the caller, and the Contain methods search that stored list. Origami goes
 * another way: Init builds a 4 x 4 square row by row and then reorders it with a fixed table
 * chosen by direction. Nothing recomputes a list when a corner or direction field is changed
 * afterwards.
 */
#include "elements/AreaConfigs.h"

#include "board/grid/TileU.h"

#include <algorithm>
#include <array>

namespace vr {
namespace {

bool Holds(const std::vector<int>& cells, int tileIndex) {
    return std::find(cells.begin(), cells.end(), tileIndex) != cells.end();
}

// Unlock order per direction, as positions p0..p15 of the square taken row by row: the first hit uncovers the first
// eight, then four, two and the last two.
using UnlockOrder = std::array<int, 16>;
// The four tables are one pattern turned: Down is 15 minus each entry of Up, Right is 15 minus
// each entry of Left, and Left is Up turned a quarter counterclockwise (0 becomes 12, 10 becomes
// 6). A change to one has to be carried to the others to keep the directions alike.
constexpr UnlockOrder kUnlockUp = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 14, 15, 8, 9, 13, 12};
constexpr UnlockOrder kUnlockDown = {15, 14, 13, 12, 11, 10, 9, 8, 5, 4, 1, 0, 7, 6, 2, 3};
constexpr UnlockOrder kUnlockLeft = {12, 8, 4, 0, 13, 9, 5, 1, 6, 2, 7, 3, 14, 10, 11, 15};
constexpr UnlockOrder kUnlockRight = {3, 7, 11, 15, 2, 6, 10, 14, 9, 13, 8, 12, 1, 5, 4, 0};

const UnlockOrder* UnlockOrderOf(DirectionType direction) {
    switch (direction) {
        case DirectionType::Up:
            return &kUnlockUp;
        case DirectionType::Down:
            return &kUnlockDown;
        case DirectionType::Left:
            return &kUnlockLeft;
        case DirectionType::Right:
            return &kUnlockRight;
        default:
            return nullptr;
    }
}

}  // namespace

BlindsConfig::BlindsConfig(int startElementIndex, int endElementIndex)
    : StartElementIndex(startElementIndex),
      EndElementIndex(endElementIndex),
      Direction(TileU::GetDirection4(startElementIndex, endElementIndex)) {
    TileU::GetIndexList_Between(startElementIndex, endElementIndex, areaIndexList);
    // The strip has to begin at its start cell, so for these two directions the list is turned
    // round.
    if (Direction == DirectionType::Up || Direction == DirectionType::Left)
        std::reverse(areaIndexList.begin(), areaIndexList.end());
}

bool BlindsConfig::Contain(int tileIndex) const { return Holds(areaIndexList, tileIndex); }

TableClothConfig::TableClothConfig(int startElementIndex, int endElementIndex)
    : StartElementIndex(startElementIndex), EndElementIndex(endElementIndex) {
    TileU::GetIndexList_Between(startElementIndex, endElementIndex, areaIndexList);
}

// Replaces all three values together; until it is called the cloth has no collect type and the
// default count of 99.
void TableClothConfig::SetCollectData(LevelCollectType type, int count, int priority) {
    collectType = type;
    collectCount = count;
    collectPriority = priority;
}

bool TableClothConfig::Contain(int tileIndex) const { return Holds(areaIndexList, tileIndex); }

PuzzleMapConfig::PuzzleMapConfig(int startElementIndex, int endElementIndex)
    : StartElementIndex(startElementIndex), EndElementIndex(endElementIndex) {
    TileU::GetIndexList_Between(startElementIndex, endElementIndex, areaIndexList);
    // The goal is one piece per listed cell, so it can be set only after the list is filled.
    collectCount = static_cast<int>(areaIndexList.size());
}

PuzzleMapConfig::PuzzleMapConfig(std::vector<int> cells) : areaIndexList(std::move(cells)) {
    collectCount = static_cast<int>(areaIndexList.size());
    // With no cells there is no first cell to start the bounds from; start and end stay 0 and the
    // count stays 0.
    if (areaIndexList.empty()) return;
    int minRow = TileU::GetRow(areaIndexList[0]), maxRow = minRow;
    int minCol = TileU::GetCol(areaIndexList[0]), maxCol = minCol;
    for (int cell : areaIndexList) {
        minRow = std::min(minRow, TileU::GetRow(cell));
        maxRow = std::max(maxRow, TileU::GetRow(cell));
        minCol = std::min(minCol, TileU::GetCol(cell));
        maxCol = std::max(maxCol, TileU::GetCol(cell));
    }
    // The corners span the bounding rectangle and need not be covered themselves: cells at row 1,
    // column 3 and row 2, column 1 give a start at (1, 1) and an end at (2, 3).
    StartElementIndex = TileU::GetIndex(minRow, minCol);
    EndElementIndex = TileU::GetIndex(maxRow, maxCol);
}

bool PuzzleMapConfig::Contain(int tileIndex) const { return Holds(areaIndexList, tileIndex); }

void OrigamiConfig::Init(int leftUp, DirectionType dir) {
    leftUpIndex = leftUp;
    direction = dir;
    areaIndexList = OrigamiU::GetAreaIndexList_hasUnlockOrder(leftUp, dir);
}

std::vector<int> OrigamiU::GetAreaIndexList_NotUnlockOrder(int leftUpIndex) {
    std::vector<int> cells;
    int row = TileU::GetRow(leftUpIndex), col = TileU::GetCol(leftUpIndex);
    for (int r = row; r < row + kSide; ++r)
        for (int c = col; c < col + kSide; ++c) cells.push_back(TileU::GetIndex(r, c));
    return cells;
}

std::vector<int> OrigamiU::GetAreaIndexList_hasUnlockOrder(int leftUpIndex, DirectionType direction) {
    const UnlockOrder* order = UnlockOrderOf(direction);
    if (!order) return {};
    auto square = GetAreaIndexList_NotUnlockOrder(leftUpIndex);
    std::vector<int> cells;
    // Position p is row p / 4 and column p % 4 of the square, so Left, which begins with 12, lists
    // the bottom cell of the first column first.
    for (int position : *order) cells.push_back(square[static_cast<size_t>(position)]);
    return cells;
}

}  // namespace vr
