// Shoe boxes: a wrapping a hit, the last one opening the box on its bear or on nothing, the bears placed by the
// level's draw, and the boxes left over once the bear goal is met.
#include "board/grid/Tile.h"
#include "elements/obstacles/BarrierBoard.h"
#include "elements/obstacles/barriers/ShoeBox.h"
#include "elements/obstacles/barriers/ShoeBoxU.h"

namespace vr::test {
namespace {

// Adds nothing to the barrier fixture but gives these tests a suite name of their own. The tests
// keep using a box after it has left the board, since it goes back to its pool rather than being
// destroyed.
class ShoeBoxTest : public BarrierBoardTest {};

TEST_F(ShoeBoxTest, ABearBoxTearsAWrappingAHitAndSendsItsBearAsItOpens) {
    Board({"RGB", "GR."});
    Goal(LevelCollectType::Shoe, 2);
    // Three hits in all: the first leaves the ShoeBox2 picture, the second bares the bear, and the
    // third opens the box.
    auto& box = PutBarrier<ShoeBox>(1, 2, BarrierElementType::ShoeBox3);
    box.HasBear = true;
    Hit(box);
    EXPECT_EQ(Picture(box), "art/obstacles/ShoeBox2");
    Hit(box);
    EXPECT_EQ(Picture(box), "art/obstacles/ShoeBoxBear");
    // Read before the last hit, since the hold on the refill is counted from the moment of that
    // hit.
    const float now = logic_->passTime;
    Hit(box);
    EXPECT_FALSE(box.isActive);
    EXPECT_FLOAT_EQ(TileMgr::GetTile(box.tileIndex)->recordDropTime, now + box.RemoveDeleyDropTime())
        << "the last hit holds the refill at once";
    EXPECT_EQ(At(1, 2), &box) << "the box opens before it leaves";
    EXPECT_FALSE(box.PreSubHp(box.tileIndex, false)) << "an opening box takes no more hits";
    // The extra 0.05 seconds carries the clock past the end of the opening, so the check does not
    // fall on the boundary itself.
    app_.Seconds(ShoeBox::kBreakSeconds + 0.05);
    EXPECT_EQ(At(1, 2), nullptr);
    EXPECT_EQ(Collected(LevelCollectType::Shoe), 1);
}

TEST_F(ShoeBoxTest, ABoxWithoutABearOpensOnTissuePaperAndCountsNothing) {
    Board({"RGB", "GR."});
    Goal(LevelCollectType::Shoe, 2);
    auto& box = PutBarrier<ShoeBox>(1, 2, BarrierElementType::ShoeBox1);
    box.UpdateElementSprite();
    EXPECT_EQ(Picture(box), "art/obstacles/ShoeBoxEmpty");
    Hit(box);
    box.BeAttacked(box.tileIndex, 0, true, false);  // a second landing inside the opening is ignored
    app_.Seconds(ShoeBox::kBreakSeconds + 0.05);
    EXPECT_EQ(At(1, 2), nullptr);
    EXPECT_EQ(Collected(LevelCollectType::Shoe), 0);
    // Two landings but one return: a second return would put the same box in the pool twice.
    EXPECT_EQ(box.returnToPoolTimes, 1) << "the box left once";
}

TEST_F(ShoeBoxTest, TheLevelsDrawGivesBearsToTheBoxesItNamesYes) {
    Board({"RGB", "GRB"});
    auto& yes = PutBarrier<ShoeBox>(0, 2, BarrierElementType::ShoeBox1);
    auto& no = PutBarrier<ShoeBox>(1, 2, BarrierElementType::ShoeBox1);
    logic_->bearBoxGenTypeDynamicDic.Set(yes.tileIndex, RandomGenType::Yes);
    // Random is passed over just as a missing entry would be: SetBear gives a bear for Yes, not
    // for this value.
    logic_->bearBoxGenTypeDynamicDic.Set(no.tileIndex, RandomGenType::Random);
    logic_->bearBoxGenTypeDynamicDic.Set(TileU::GetIndex(0, 0), RandomGenType::Yes);  // a jewel: passed by
    ShoeBoxU::SetBear();
    EXPECT_TRUE(yes.HasBear);
    EXPECT_FALSE(no.HasBear);
    EXPECT_EQ(Picture(yes), "art/obstacles/ShoeBoxBear");
    EXPECT_EQ(Picture(no), "art/obstacles/ShoeBoxEmpty");
    // Both boxes have the same wrapping, so the difference of 100 comes from the bear alone.
    EXPECT_EQ(yes.GetPlaneTargetWeight(yes.tileIndex), no.GetPlaneTargetWeight(no.tileIndex) + 100);
}

TEST_F(ShoeBoxTest, MeetingTheBearGoalClearsEveryOtherBoxOnceWithoutCountingIt) {
    Board({"RGB", "GR."});
    // A goal of one is met by the first bear, and that sets off the clearing of the other box
    // without a call from the test.
    Goal(LevelCollectType::Shoe, 1);
    auto& last = PutBarrier<ShoeBox>(1, 2, BarrierElementType::ShoeBox1);
    last.HasBear = true;
    auto& other = PutBarrier<ShoeBox>(0, 2, BarrierElementType::ShoeBox2);
    // The cleared box holds a bear as well, so the count staying at 1 shows that clearing skips
    // the count, not that there was nothing to count.
    other.HasBear = true;
    Hit(last);
    app_.Seconds(ShoeBox::kBreakSeconds + 0.05);
    ASSERT_EQ(Collected(LevelCollectType::Shoe), 1);
    EXPECT_TRUE(TileMgr::GetTile(other.tileIndex)->IsStatus_Locked_Or_Skyed()) << "the cleared box holds its cell";
    other.ClearDestroyed();  // a second sweep changes nothing
    // A cleared box first waits and then opens, so both times must pass before its cell is empty
    // and unlocked.
    app_.Seconds(ShoeBox::kClearWaitSeconds + ShoeBox::kBreakSeconds + 0.05);
    EXPECT_EQ(At(0, 2), nullptr);
    EXPECT_FALSE(TileMgr::GetTile(other.tileIndex)->IsStatus_Locked_Or_Skyed());
    EXPECT_EQ(other.returnToPoolTimes, 1);
    EXPECT_EQ(Collected(LevelCollectType::Shoe), 1) << "a cleared box is never counted";
}

TEST_F(ShoeBoxTest, AClearingLeavesAloneTheCellThatABoxOpeningMeanwhileGaveUp) {
    Board({"RGB", "GR."});
    // The box has no bear and the goal of three stays unmet, so the clearing comes from the direct
    // call below and from nowhere else.
    Goal(LevelCollectType::Shoe, 3);
    auto& box = PutBarrier<ShoeBox>(1, 2, BarrierElementType::ShoeBox1);
    Hit(box);
    box.ClearDestroyed();  // the goal is met while the box is already opening
    app_.Seconds(ShoeBox::kBreakSeconds + 0.05);
    ASSERT_EQ(At(1, 2), nullptr);
    // The new jewel stands in the cell before the clearing's wait and opening are over, so a
    // clearing that went by cell rather than by box would remove it.
    ElementSprite* refill = Put(1, 2, 'B');
    app_.Seconds(ShoeBox::kClearWaitSeconds + ShoeBox::kBreakSeconds + 0.05);
    EXPECT_EQ(At(1, 2), refill) << "the piece that fell in stays";
    EXPECT_EQ(box.returnToPoolTimes, 1);
}

TEST_F(ShoeBoxTest, ABoxTakenFromThePoolAgainStandsClosedAndTakesHits) {
    Board({"RGB", "GR."});
    auto& box = PutBarrier<ShoeBox>(1, 2, BarrierElementType::ShoeBox1);
    // Set so that the reused box has something to forget: without it, the later check on HasBear
    // would pass even if nothing were reset.
    box.HasBear = true;
    Hit(box);
    app_.Seconds(ShoeBox::kBreakSeconds + 0.05);
    ASSERT_EQ(At(1, 2), nullptr);
    auto& again = PutBarrier<ShoeBox>(1, 2, BarrierElementType::ShoeBox1, false);
    // The checks below mean something only if this is the very same object, so a different one
    // ends the test here.
    ASSERT_EQ(&again, &box) << "the pool gives the same box back";
    EXPECT_TRUE(again.isActive);
    EXPECT_FALSE(again.HasBear);
    // One hit opens it again, so its single hit point came back along with isActive.
    Hit(again);
    EXPECT_FALSE(again.isActive);
}

}  // namespace
}  // namespace vr::test
