// Planes swapped with another special: the plane's cross, then a plane carrying a bomb to the best square, one
// carrying a rocket to the best line, or three plain planes.
#include "app/GameMgr.h"
#include "play/specials/ComboBoard.h"

namespace vr::test {
namespace {

class PlanePairsTest : public ComboBoardTest {
protected:
    void Biscuits(std::initializer_list<std::pair<int, int>> cells) {
        for (auto [r, c] : cells) {
            logic_->SetElementSprite(TileU::GetIndex(r, c), nullptr);
            PutBiscuit(r, c);
        }
    }
    int StandingCount(int rows, int cols) const {
        int count = 0;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) count += Standing(r, c) ? 1 : 0;
        return count;
    }
};

TEST_F(PlanePairsTest, APlaneOnABombInTheCornerCarriesTheBombToTheBestSquare) {
    Jewels(9, 9);
    Biscuits({{7, 7}, {7, 8}, {8, 7}, {8, 8}, {6, 8}});
    PutSpecial(0, 0, SpecialElementType::SpecialBomb);
    PutSpecial(0, 1, SpecialElementType::SpecialPlane);
    const int before = GameMgr::totalActivatingComboCount();
    Swap(0, 1, DirectionType::Left);
    app_.Seconds(0.4);
    EXPECT_FALSE(Standing(1, 0)) << "the cross below the corner";
    EXPECT_TRUE(Standing(1, 1)) << "no diagonal";
    app_.Seconds(3);
    for (auto [r, c] : {std::pair{7, 7}, {7, 8}, {8, 7}, {8, 8}, {6, 8}})
        EXPECT_FALSE(Standing(r, c)) << "the bomb blasts the clump, " << r << "," << c;
    EXPECT_TRUE(Standing(2, 4)) << "far from both";
    EXPECT_TRUE(NothingLocked(9, 9));
    EXPECT_EQ(GameMgr::totalActivatingComboCount(), before);
}

TEST_F(PlanePairsTest, APlaneOnAColumnRocketFiresTheRocketDownTheBestColumn) {
    Jewels(9, 9);
    Biscuits({{3, 7}});
    PutSpecial(6, 1, SpecialElementType::SpecialCol);
    PutSpecial(6, 2, SpecialElementType::SpecialPlane);
    Swap(6, 2, DirectionType::Left);
    app_.Seconds(3);
    // Column 7 weighs its biscuit and eight jewels, more than any other; the rocket fires from the biscuit.
    for (int r = 0; r < 9; ++r) EXPECT_FALSE(Standing(r, 7)) << "the best column, " << r;
    EXPECT_TRUE(Standing(3, 6)) << "a column rocket clears no row";
    EXPECT_TRUE(Standing(3, 8));
    EXPECT_TRUE(NothingLocked(9, 9));
}

TEST_F(PlanePairsTest, TwoPlanesSendThreePlanesToThreeDifferentCells) {
    Jewels(7, 7);
    Biscuits({{0, 0}, {0, 6}, {6, 6}});
    PutSpecial(3, 3, SpecialElementType::SpecialPlane);
    PutSpecial(3, 4, SpecialElementType::SpecialPlane);
    const int before = GameMgr::totalActivatingComboCount();
    Swap(3, 4, DirectionType::Left);
    app_.Seconds(3.5);
    for (auto [r, c] : {std::pair{0, 0}, {0, 6}, {6, 6}}) EXPECT_FALSE(Standing(r, c)) << r << "," << c;
    // The cross around the target cell, both planes' cells and the three biscuits: nothing else goes.
    EXPECT_EQ(StandingCount(7, 7), 49 - 5 - 3);
    EXPECT_TRUE(NothingLocked(7, 7));
    EXPECT_EQ(GameMgr::totalActivatingComboCount(), before);
}

}  // namespace
}  // namespace vr::test
