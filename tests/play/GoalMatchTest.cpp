// A plain match of goal pieces counts each piece for its goal and takes it off the board one after another.
#include "elements/PieceBoard.h"
#include "play/flow/LevelTargetMgr.h"

namespace vr::test {
namespace {

using GoalMatchTest = PieceBoardTest;

TEST_F(GoalMatchTest, APieceHandedBackAndTakenAgainBeforeItsCountIsNeitherCountedNorTakenOff) {
    Board({"RRRG", "...."});
    Goal(LevelCollectType::JewelRed, 10);
    LevelTargetMgr::ResetLevelData();
    ElementSprite* last = At(0, 2);
    ASSERT_TRUE(logic_->CheckMatchAndClear(true, false, false));
    // The line's last piece is counted a few frames after the first; something else takes it off before that.
    logic_->SetElementSprite(last->tileIndex, nullptr);
    last->LockCount(0);
    last->MarkDestryAndReturnPool();
    ASSERT_EQ(Put(1, 2, 'R'), last) << "the pool hands out the piece it took last";
    app_.Seconds(0.6);
    EXPECT_EQ(LevelTargetMgr::GetAlreadyCollectCount(LevelCollectType::JewelRed), 2);
    EXPECT_EQ(At(1, 2), last) << "the reused piece keeps its new cell";
    EXPECT_TRUE(last->GetNode().ActiveSelf());
    EXPECT_FLOAT_EQ(last->GetNode().LocalScale().x, 1.0f) << "and is not hidden as counted";
}

}  // namespace
}  // namespace vr::test
