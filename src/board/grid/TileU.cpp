/*
 * Does the index arithmetic of the board: it turns rows, columns, tile indices and compact indices
 * into one another and works out directions and distances between cells. Rows count downward, so
 * Up lowers the row. Nothing here reads the board's cells, and a computed index may lie off the
 * board, so test it with IsInMap911 where a cell is needed. RotateByFall turns a direction to
 * match a cell's fall.
 */
#include "board/grid/TileU.h"

#include "core/QMC.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace vr {
namespace {

// Row and column steps of the eight neighbour directions, indexed by their numbers 1 to 8.
constexpr std::array<std::pair<int, int>, 9> kSteps{{
    {0, 0},
    {-1, 0},
    {1, 0},
    {0, -1},
    {0, 1},
    {-1, -1},
    {-1, 1},
    {1, -1},
    {1, 1},
}};

bool IsNeighbourDirection(DirectionType d) {
    auto n = static_cast<int>(d);
    return n >= 1 && n <= 8;
}

}  // namespace

// For a negative row the column is subtracted, so that it adds to the magnitude. Row -1, column 3
// becomes -(kMapRowScale + 3); adding it would give -kMapRowScale + 3, which division toward zero
// reads as row 0.
int TileU::GetIndex(int row, int col, bool) { return row >= 0 ? row * kMapRowScale + col : row * kMapRowScale - col; }

int TileU::GetIndex(int smallIndex) { return GetIndex(GetSmallRow(smallIndex), GetSmallCol(smallIndex)); }

int TileU::GetIndex(glm::vec2 vec) { return GetIndex(static_cast<int>(vec.y), static_cast<int>(vec.x)); }

// Unchecked, a column past the edge runs into the next row: row 0, column 9 gives 9, the same as
// row 1, column 0.
int TileU::GetSmallIndex(int row, int col, bool checkOutMap) {
    if (checkOutMap && IsOutOfMap911(row, col)) return -1;
    return row * QMC::kColMax + col;
}

// Rounds down where C++ division rounds toward zero, and GetSmallCol matches it: -1 becomes row
// -1, column 8, and -1 * 9 + 8 is -1 again.
int TileU::GetSmallRow(int smallIndex) {
    int q = smallIndex / QMC::kColMax;
    return smallIndex % QMC::kColMax < 0 ? q - 1 : q;
}

int TileU::GetSmallCol(int smallIndex) {
    int r = smallIndex % QMC::kColMax;
    return r < 0 ? r + QMC::kColMax : r;
}

bool TileU::IsInMap911(int row, int col) { return row >= 0 && row < QMC::kRowMax && col >= 0 && col < QMC::kColMax; }

// The result can be off the board. A bad direction gives -1, and so does the left neighbour of row
// 0, column 0.
int TileU::GetIndex_ByDirection(int index, DirectionType directionType) {
    if (!IsNeighbourDirection(directionType)) return -1;
    auto [dr, dc] = kSteps[static_cast<size_t>(directionType)];
    return GetIndex(GetRow(index) + dr, GetCol(index) + dc);
}

std::vector<int> TileU::GetIndexList_Near4(int index) {
    std::vector<int> list;
    for (int d = 1; d <= 4; ++d) list.push_back(GetIndex_ByDirection(index, static_cast<DirectionType>(d)));
    return list;
}

std::vector<int> TileU::GetIndexList_Near8(int index) {
    std::vector<int> list;
    for (int d = 1; d <= 8; ++d) list.push_back(GetIndex_ByDirection(index, static_cast<DirectionType>(d)));
    return list;
}

bool TileU::IsNear4(int index1, int index2) {
    int dr = std::abs(GetRow(index1) - GetRow(index2));
    int dc = std::abs(GetCol(index1) - GetCol(index2));
    return dr + dc == 1;
}

// The two cells may be any opposite corners, and both are included: row 1, column 4 and row 3,
// column 2 give the nine cells of rows 1 to 3, columns 2 to 4.
void TileU::GetIndexList_Between(int index1, int index2, std::vector<int>& areaIndexList) {
    areaIndexList.clear();
    int row1 = GetRow(index1), row2 = GetRow(index2), col1 = GetCol(index1), col2 = GetCol(index2);
    int r0 = std::min(row1, row2), r1 = std::max(row1, row2), c0 = std::min(col1, col2), c1 = std::max(col1, col2);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) areaIndexList.push_back(GetIndex(r, c));
}

DirectionType TileU::GetDirection4(int index1, int index2) {
    int r1 = GetRow(index1), c1 = GetCol(index1), r2 = GetRow(index2), c2 = GetCol(index2);
    if (r1 == r2 && c1 != c2) return c2 < c1 ? DirectionType::Left : DirectionType::Right;
    if (c1 == c2 && r1 != r2) return r2 < r1 ? DirectionType::Up : DirectionType::Down;
    return DirectionType::None;
}

DirectionType TileU::GetDirection8(int index1, int index2) {
    DirectionType straight = GetDirection4(index1, index2);
    // Without the test for equal indices, a cell compared with itself would fall through to
    // RightDown.
    if (straight != DirectionType::None || index1 == index2) return straight;
    bool left = GetCol(index2) < GetCol(index1);
    if (GetRow(index2) < GetRow(index1)) return left ? DirectionType::LeftUp : DirectionType::RightUp;
    return left ? DirectionType::LeftDown : DirectionType::RightDown;
}

int TileU::GetDistance(int index1, int index2) {
    return std::abs(GetRow(index1) - GetRow(index2)) + std::abs(GetCol(index1) - GetCol(index2));
}

// Diagonal opposites such as LeftUp and RightDown answer false.
bool DirectionU::IsXiangFan(DirectionType a, DirectionType b) {
    using D = DirectionType;
    return (a == D::Up && b == D::Down) || (a == D::Down && b == D::Up) || (a == D::Left && b == D::Right) ||
           (a == D::Right && b == D::Left);
}

DirectionType DirectionU::getReverseDirection(DirectionType direction) {
    switch (direction) {
        case DirectionType::Down:
            return DirectionType::Up;
        case DirectionType::Left:
            return DirectionType::Right;
        case DirectionType::Right:
            return DirectionType::Left;
        case DirectionType::Up:
            return DirectionType::Down;
        default:
            return DirectionType::Up;
    }
}

// Governing Left is a quarter turn clockwise, Right a quarter turn counter-clockwise and Up a half
// turn. Relative Left under a fall to the Right reads kTable[2][3] and gives Down.
DirectionType DirectionU::RotateByFall(DirectionType relative, DirectionType governing) {
    using D = DirectionType;
    // Rows: the relative direction 1 to 8; columns: the governing direction Down, Up, Left, Right.
    static constexpr D kTable[8][4] = {
        {D::Up, D::Down, D::Right, D::Left},
        {D::Down, D::Up, D::Left, D::Right},
        {D::Left, D::Right, D::Up, D::Down},
        {D::Right, D::Left, D::Down, D::Up},
        {D::LeftUp, D::RightDown, D::RightUp, D::LeftDown},
        {D::RightUp, D::LeftDown, D::RightDown, D::LeftUp},
        {D::LeftDown, D::RightUp, D::LeftUp, D::RightDown},
        {D::RightDown, D::LeftUp, D::LeftDown, D::RightUp},
    };
    int column;
    switch (governing) {
        case D::Down:
            column = 0;
            break;
        case D::Up:
            column = 1;
            break;
        case D::Left:
            column = 2;
            break;
        case D::Right:
            column = 3;
            break;
        default:
            return D::None;
    }
    if (!IsNeighbourDirection(relative)) return D::None;
    return kTable[static_cast<int>(relative) - 1][column];
}

}  // namespace vr
