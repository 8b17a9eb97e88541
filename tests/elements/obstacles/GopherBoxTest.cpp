// The gopher box: a gopher down and a goal item a hit, one back after a move without a hit (or one skipped after a
// match beside it), never above four, and the box gone at its last hit point.
#include "elements/obstacles/BlockBoard.h"
#include "elements/obstacles/large/GopherBox.h"
#include "play/flow/LevelSceneMgr.h"

namespace vr::test {
namespace {

class GopherBoxTest : public BlockBoardTest {
protected:
    GopherBox& PutBox(int row, int col) {
        return PutLarge<GopherBox>(LargeElementType::GopherBox, std::make_shared<GopherBoxConfig>(Cell(row, col)));
    }

    // A move is made; once the board has settled, the box has its after-move update.
    static void NewMove() { ++LevelSceneMgr::usedStep(); }
    static void EndMove(GopherBox& box) { box.ChangeStatus_GopherBox(); }

    static int Counted() { return Collected(LevelCollectType::GopherBox); }
};

TEST_F(GopherBoxTest, AGopherComesBackAfterAMoveWithoutAHit) {
    Board({"RGBYR", "GRBYG", "BGRYB"});
    Goal(LevelCollectType::GopherBox, 8);
    GopherBox& box = PutBox(0, 0);
    ASSERT_EQ(box.ShowHp(), 4);
    EXPECT_EQ(box.GetGopherIndexToBeAttacked(false), 0);

    NewMove();
    HitAt(box, Cell(1, 1));
    EXPECT_EQ(box.ShowHp(), 3);
    EXPECT_EQ(Counted(), 1);
    EXPECT_EQ(box.GetGopherIndexToBeAttacked(false), 1) << "gopher 0 went down; 1 is next";
    app_.Seconds(0.3);
    EndMove(box);
    EXPECT_EQ(box.ShowHp(), 3) << "not after the move of the hit";

    NewMove();
    EndMove(box);
    EXPECT_EQ(box.ShowHp(), 4);
    EXPECT_EQ(box.Hp(), 4);
    EXPECT_EQ(Counted(), 0) << "the goal gives the gopher back";
    EXPECT_EQ(box.GetGopherIndexToBeAttacked(false), 0);

    // Never above four.
    app_.Seconds(0.6);
    NewMove();
    EndMove(box);
    EXPECT_EQ(box.ShowHp(), 4);
}

TEST_F(GopherBoxTest, AMatchBesideItCountsAndHoldsTheReturnOfItsMove) {
    Board({"RGBYR", "GRBYG", "BGRYB"});
    GopherBox& box = PutBox(0, 0);
    NewMove();
    SideHitAt(box, Cell(0, 2), FlexElementType::Jewel_Red);
    EXPECT_EQ(box.ShowHp(), 3);
    EXPECT_FALSE(box.canChangeStatus);
    app_.Seconds(0.3);
    EndMove(box);
    EXPECT_EQ(box.ShowHp(), 3);
    EXPECT_TRUE(box.canChangeStatus);
    NewMove();
    EndMove(box);
    EXPECT_EQ(box.ShowHp(), 4);
}

TEST_F(GopherBoxTest, FourHitsInOneMoveBreakTheBoxAndNothingComesBack) {
    Board({"RGBYR", "GRBYG", "BGRYB"});
    Goal(LevelCollectType::GopherBox, 8);
    GopherBox& box = PutBox(0, 0);
    NewMove();
    for (int hit = 0; hit < 4; ++hit) HitAt(box, Cell(0, 0));
    EXPECT_EQ(Counted(), 4);
    EXPECT_EQ(box.CollectedGopherCount(), 4);
    EXPECT_EQ(At(0, 0), &box) << "it bows and swells before it bursts";
    app_.Seconds(0.3);
    EXPECT_EQ(At(0, 0), nullptr);
    EXPECT_EQ(At(1, 1), nullptr);
    EXPECT_FALSE(box.GetNode().ActiveSelf());
    NewMove();
    EndMove(box);
    EXPECT_EQ(Counted(), 4);
}

// A box under a pending hit, or still playing a return, keeps its gophers at that update.
TEST_F(GopherBoxTest, ALockedOrReturningBoxDoesNotRegrow) {
    Board({"RGBYR", "GRBYG", "BGRYB"});
    GopherBox& box = PutBox(0, 0);
    NewMove();
    HitAt(box, Cell(0, 0));
    HitAt(box, Cell(0, 0));
    app_.Seconds(0.3);
    NewMove();
    ASSERT_TRUE(box.PreSubHp(Cell(0, 0), false));
    EndMove(box);
    EXPECT_EQ(box.ShowHp(), 2) << "a hit is on its way";
    box.LockCount(0);
    box.Hp(box.ShowHp());
    NewMove();
    EndMove(box);
    EXPECT_EQ(box.ShowHp(), 3);
    NewMove();
    EndMove(box);
    EXPECT_EQ(box.ShowHp(), 3) << "the first return still plays";
    app_.Seconds(0.6);
    NewMove();
    EndMove(box);
    EXPECT_EQ(box.ShowHp(), 4);
}

}  // namespace
}  // namespace vr::test
