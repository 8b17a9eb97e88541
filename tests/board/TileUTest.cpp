/*
 * Pins down the index arithmetic of TileU and the direction helpers of DirectionU, which need no
 * board. An index is row * 1000 + column, and the border around the board has to survive encoding
 * and decoding as well.
 */
#include "board/grid/TileU.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

TEST(TileU, IndicesEncodeAndDecodeTheBoardAndItsBorder) {
    struct Case {
        // Column -1 borrows from the row: (2, -1) is 1999 and must not decode as row 1, column
        // 999. In row -1 the column is subtracted instead, so (-1, 4) is -1004 and (-1, -1) is
        // -999.
        int row, col, index;
    } cases[] = {{0, 0, 0},      {3, 5, 3005}, {10, 8, 10008}, {2, -1, 1999}, {-1, 4, -1004},
                 {-1, -1, -999}, {0, -1, -1},  {11, 9, 11009}, {0, 100, 100}, {5, 100, 5100}};
    for (const auto& c : cases) {
        EXPECT_EQ(TileU::GetIndex(c.row, c.col), c.index);
        EXPECT_EQ(TileU::GetRow(c.index), c.row) << c.index;
        EXPECT_EQ(TileU::GetCol(c.index), c.col) << c.index;
    }
    for (int row = -1; row <= 11; ++row)
        for (int col = -99; col <= 100; ++col) {
            int i = TileU::GetIndex(row, col);
            ASSERT_EQ(std::pair(TileU::GetRow(i), TileU::GetCol(i)), std::pair(row, col)) << i;
        }
    // x is the column and y the row, both cut down to whole numbers.
    EXPECT_EQ(TileU::GetIndex(glm::vec2(2.9f, 1.5f)), 1002);
}

TEST(TileU, CompactIndices) {
    // The flag turns any cell off the board into -1; without it the plain sum comes back, 11 * 9 +
    // 0 = 99 or -1 * 9 + 3 = -6.
    EXPECT_EQ(TileU::GetSmallIndex(11, 0, true), -1);
    EXPECT_EQ(TileU::GetSmallIndex(-1, 3, true), -1);
    EXPECT_EQ(TileU::GetSmallIndex(11, 0, false), 99);
    EXPECT_EQ(TileU::GetSmallIndex(-1, 3, false), -6);
    EXPECT_EQ(TileU::GetSmallRow(-1), -1);
    // The division rounds down: -1 is row -1, column 8.
    EXPECT_EQ(TileU::GetSmallCol(-1), 8);
    EXPECT_EQ(TileU::GetIndex(98), 10008);
}

TEST(TileU, NeighboursAndDirections) {
    using D = DirectionType;
    EXPECT_EQ(TileU::GetIndex_ByDirection(10008, D::Down), 11008);
    EXPECT_FALSE(TileU::IsInMap911(11008));
    EXPECT_EQ(TileU::GetIndex_ByDirection(5, D::None), -1);
    EXPECT_EQ(TileU::GetIndex_ByDirection(5, D::Cross), -1);
    // Up, down, left and right come first, then the four diagonals.
    EXPECT_EQ(TileU::GetIndexList_Near8(1001), (std::vector<int>{1, 2001, 1000, 1002, 0, 2, 2000, 2002}));
    EXPECT_TRUE(TileU::IsNear4(1001, 2001));
    EXPECT_FALSE(TileU::IsNear4(1001, 2002));
    // Only the signs count: three rows up and two columns right is still RightUp, at distance 3 +
    // 2 = 5.
    EXPECT_EQ(TileU::GetDirection8(5005, 2007), D::RightUp);
    EXPECT_EQ(TileU::GetDirection8(5005, 5005), D::None);
    EXPECT_EQ(TileU::GetDirection8(5005, 9000), D::LeftDown);
    EXPECT_EQ(TileU::GetDirection4(5005, 5001), D::Left);
    EXPECT_EQ(TileU::GetDistance(5005, 2007), 5);
    std::vector<int> area{42};
    // The old content is replaced, and the corners may come in any order.
    TileU::GetIndexList_Between(3005, 1003, area);
    EXPECT_EQ(area, (std::vector<int>{1003, 1004, 1005, 2003, 2004, 2005, 3003, 3004, 3005}));
    // Anything but the four straight directions gives Up.
    EXPECT_EQ(DirectionU::getReverseDirection(D::None), D::Up);
    EXPECT_EQ(DirectionU::getReverseDirection(D::LeftUp), D::Up);
    EXPECT_EQ(DirectionU::getReverseDirection(D::Left), D::Right);
    EXPECT_TRUE(DirectionU::IsXiangFan(D::Left, D::Right));
    EXPECT_FALSE(DirectionU::IsXiangFan(D::Left, D::Up));
    // Falling left turns the board a quarter: left becomes up and up becomes right.
    EXPECT_EQ(DirectionU::RotateByFall(D::LeftUp, D::Left), D::RightUp);
    EXPECT_EQ(DirectionU::RotateByFall(D::Left, D::Right), D::Down);
    EXPECT_EQ(DirectionU::RotateByFall(D::Up, D::Cross), D::None);
}

}  // namespace
}  // namespace vr
