// The bottle box: the door breaks first and counts nothing, each bottle after it counts one, the last takes the crate
// away; and the safe box, which wears down a hit point a hit and shows the hits left.
#include "elements/obstacles/BlockBoard.h"
#include "elements/obstacles/large/BottleBox.h"
#include "elements/obstacles/large/SafeBox.h"
#include "engine/anim/ClipPlayer.h"

namespace vr::test {
namespace {

class BottleBoxTest : public BlockBoardTest {
protected:
    BottleBox& PutCrate(int row, int col) {
        return PutLarge<BottleBox>(LargeElementType::BottleBox, std::make_shared<BottleBoxConfig>(Cell(row, col)));
    }

    SafeBox& PutSafe(int row, int col, LargeElementType type) {
        return PutLarge<SafeBox>(type, std::make_shared<SafeBoxConfig>(Cell(row, col), type));
    }

    // The bottles still in the crate, left to right.
    static std::string Standing(const BottleBox& crate) {
        std::string standing;
        for (const auto& bottle : crate.milkAnis)
            standing += bottle.Get() && bottle.Get()->GetNode().ActiveSelf() ? '1' : '0';
        return standing;
    }

    static int LampsLit(const SafeBox& safe) {
        int lit = 0;
        for (int n = 1; n <= 5; ++n)
            if (Node* lamp = safe.GetNode().FindDeep("Lamp" + std::to_string(n)); lamp && lamp->ActiveSelf()) ++lit;
        return lit;
    }
};

TEST_F(BottleBoxTest, TheDoorBreaksFirstThenEachBottleCountsOnce) {
    Board({"RGBYR", "GRBYG", "BGRYB"});
    Goal(LevelCollectType::BottleBox, 9);
    BottleBox& crate = PutCrate(0, 0);
    ASSERT_EQ(crate.ShowHp(), 4) << "a door and three bottles";
    EXPECT_TRUE(crate.door.Get()->ActiveSelf());

    HitAt(crate, Cell(0, 0));
    EXPECT_FALSE(crate.door.Get()->ActiveSelf());
    EXPECT_EQ(Collected(LevelCollectType::BottleBox), 0) << "the door counts for nothing";
    EXPECT_EQ(Standing(crate), "111");
    EXPECT_TRUE(crate.Excel_IsAtkRemoveDuplicate());
    app_.Seconds(0.25);
    EXPECT_TRUE(crate.doorOpened);

    HitAt(crate, Cell(1, 1));
    EXPECT_EQ(Standing(crate), "011");
    HitAt(crate, Cell(0, 1));
    EXPECT_EQ(Standing(crate), "001");
    EXPECT_EQ(Collected(LevelCollectType::BottleBox), 2);

    // The last bottle takes the crate with it and holds its cells from refilling for a moment.
    const float now = logic_->passTime;
    HitAt(crate, Cell(1, 0));
    EXPECT_EQ(Collected(LevelCollectType::BottleBox), 3);
    for (int cell : {Cell(0, 0), Cell(0, 1), Cell(1, 0), Cell(1, 1)}) {
        EXPECT_EQ(TileMgr::GetElementSprite(cell), nullptr);
        EXPECT_NEAR(TileMgr::GetTile(cell)->recordDropTime, now + BottleBox::kRefillDelay, 1e-4);
    }
    EXPECT_FALSE(crate.GetNode().ActiveSelf());
}

TEST_F(BottleBoxTest, ATapShakesTheCrateAndCostsNothing) {
    Board({"RGBYR", "GRBYG", "BGRYB"});
    BottleBox& crate = PutCrate(0, 0);
    HitAt(crate, Cell(0, 0));
    HitAt(crate, Cell(0, 0));
    app_.Seconds(1);
    crate.OnTouchClick();
    EXPECT_EQ(crate.ShowHp(), 2);
    EXPECT_EQ(crate.Hp(), 2);
    EXPECT_TRUE(crate.basketAni.Get()->IsPlaying("milkBoxShakeClip"));
    EXPECT_EQ(Standing(crate), "011");
    EXPECT_TRUE(crate.milkAnis[1].Get()->IsPlaying("milkBottleShakeClip"));
    EXPECT_TRUE(crate.milkAnis[2].Get()->IsPlaying("milkBottleShakeClip"));
}

// A five-point safe shows a lamp for each hit left and keeps them in step through every hit; hits raise it in the
// drawing order only through the tap reaction after them.
TEST_F(BottleBoxTest, ASafeShowsItsHitsLeftAndLeavesAtNought) {
    Board({"RGBYR", "GRBYG", "BGRYB"});
    Goal(LevelCollectType::SafeBox, 1);
    SafeBox& safe = PutSafe(0, 0, LargeElementType::SafeBox5);
    ASSERT_EQ(safe.ShowHp(), 5);
    app_.Frames(1);
    EXPECT_EQ(LampsLit(safe), 5);
    for (int left = 4; left >= 1; --left) {
        HitAt(safe, Cell(1, 1));
        app_.Frames(2);
        EXPECT_EQ(safe.ShowHp(), left);
        EXPECT_EQ(LampsLit(safe), left);
        EXPECT_EQ(safe.animator.Get()->Current(), "Safe_Click" + std::to_string(left));
        EXPECT_EQ(safe.orderChanged, safe.Excel_OrderAddWhenClick());
    }
    HitAt(safe, Cell(0, 0));
    EXPECT_EQ(TileMgr::GetElementSprite(Cell(1, 1)), nullptr);
    EXPECT_EQ(Collected(LevelCollectType::SafeBox), 1);
}

TEST_F(BottleBoxTest, ASafeStartsInTheLookOfItsTemplate) {
    Board({"RGBYR", "GRBYG", "BGRYB"});
    SafeBox& safe = PutSafe(0, 0, LargeElementType::SafeBox2);
    app_.Frames(2);
    EXPECT_EQ(safe.ShowHp(), 2);
    EXPECT_EQ(LampsLit(safe), 2);
}

}  // namespace
}  // namespace vr::test
