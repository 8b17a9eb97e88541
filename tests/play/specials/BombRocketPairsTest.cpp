// Bombs and rockets swapped together: two bombs merge and blast the 9 x 9 square, two rockets clear a row and a
// column, and a bomb with a rocket clears three of each, off the board's edges too.
#include "app/GameMgr.h"
#include "play/specials/ComboBoard.h"

#include <cstdlib>
#include <functional>

namespace vr::test {
namespace {

using BombRocketPairsTest = ComboBoardTest;

// The picture of a board where exactly the cells the rule names are cleared.
std::vector<std::string> Expected(int rows, int cols, const std::function<bool(int, int)>& cleared) {
    std::vector<std::string> picture;
    for (int r = 0; r < rows; ++r) {
        std::string row;
        for (int c = 0; c < cols; ++c) row += cleared(r, c) ? '.' : 'o';
        picture.push_back(row);
    }
    return picture;
}

TEST_F(BombRocketPairsTest, TwoBombsMergeForAMomentThenBlastTheNineByNineSquare) {
    Jewels(11, 9);
    PutSpecial(5, 4, SpecialElementType::SpecialBomb);
    PutSpecial(5, 5, SpecialElementType::SpecialBomb);
    const int before = GameMgr::totalActivatingComboCount();
    const float swappedAt = Now();
    Swap(5, 5, DirectionType::Left);

    app_.Seconds(0.36);
    EXPECT_TRUE(Standing(5, 3)) << "nothing is hit while the pair merges";
    EXPECT_TRUE(Standing(1, 0));
    ASSERT_NE(At(5, 4), nullptr) << "the pair still stands on the target cell";

    app_.Seconds(0.1);
    // Fired at 0.4 s: every cell of the square holds its refill 46/60 s from then.
    EXPECT_NEAR(TileMgr::GetTile(TileU::GetIndex(1, 0))->recordDropTime, swappedAt + 0.4f + 0.76666665f, 0.04f);
    app_.Seconds(1);
    EXPECT_EQ(Cleared(), Expected(11, 9, [](int r, int) { return r >= 1 && r <= 9; }))
        << "the square reaches four cells each way, cut by the board's sides";
    EXPECT_TRUE(NothingLocked(11, 9));
    EXPECT_EQ(GameMgr::totalActivatingComboCount(), before);
}

TEST_F(BombRocketPairsTest, TwoRocketsClearTheTargetsRowAndColumnWhateverTheirDirections) {
    const SpecialElementType row = SpecialElementType::SpecialRow, col = SpecialElementType::SpecialCol;
    for (auto [dragged, target] : {std::pair{col, row}, std::pair{row, row}, std::pair{col, col}}) {
        Jewels(7, 7);
        PutSpecial(3, 3, target);
        PutSpecial(3, 4, dragged);
        Swap(3, 4, DirectionType::Left);
        app_.Seconds(1.2);
        EXPECT_EQ(Cleared(), Expected(7, 7, [](int r, int c) { return r == 3 || c == 3; }))
            << EnumName(dragged) << " onto " << EnumName(target);
        EXPECT_TRUE(NothingLocked(7, 7));
        TileMgr::Destroy();
        GetWorld().Destroy(logic_->GetNode());
        app_.Frames(1);
    }
}

TEST_F(BombRocketPairsTest, ABombAndARocketClearThreeRowsAndThreeColumnsAlsoAtTheEdges) {
    struct Case {
        int row, col;              // the target cell, where the bomb stands
        int rocketRow, rocketCol;  // the rocket, dragged onto it
        DirectionType drag;
    };
    const Case cases[] = {
        {3, 3, 3, 4, DirectionType::Left},
        {0, 3, 1, 3, DirectionType::Up},    // the row above is a line without cells
        {0, 0, 0, 1, DirectionType::Left},  // a corner: two lines without cells
        {3, 0, 3, 1, DirectionType::Left},  // the left column's rocket stands off the board
    };
    for (const Case& c : cases) {
        Jewels(7, 7);
        const int before = GameMgr::totalActivatingComboCount();
        PutSpecial(c.row, c.col, SpecialElementType::SpecialBomb);
        PutSpecial(c.rocketRow, c.rocketCol, SpecialElementType::SpecialCol);
        Swap(c.rocketRow, c.rocketCol, c.drag);
        app_.Seconds(1.5);
        EXPECT_EQ(
            Cleared(),
            Expected(7, 7, [&](int r, int col) { return std::abs(r - c.row) <= 1 || std::abs(col - c.col) <= 1; }))
            << "target " << c.row << "," << c.col;
        EXPECT_TRUE(NothingLocked(7, 7)) << "the board settles";
        EXPECT_EQ(GameMgr::totalActivatingComboCount(), before);
        TileMgr::Destroy();
        GetWorld().Destroy(logic_->GetNode());
        app_.Frames(1);
    }
}

}  // namespace
}  // namespace vr::test
