// Moves and goals of a running level: a move is spent once per call, play stops on the last one (a coin level is
// won there), and a goal is open until its count is collected.
#include "board/BoardFixture.h"
#include "board/level/LevelRecords.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/flow/LevelTargetMgr.h"

namespace vr::test {
namespace {

class LevelStepsTest : public BoardTest {
protected:
    LevelLogic& Start(int steps, int difficulty = 1) {
        auto level = FullBoard({}, "\"stepLimit\": " + std::to_string(steps) +
                                       ", \"levelDifficultyType\": " + std::to_string(difficulty) + ",");
        LevelLogic& logic = Build(level);
        LevelSceneMgr::ResetLevelData(level);
        LevelTargetMgr::ResetLevelData();
        return logic;
    }
};

TEST_F(LevelStepsTest, TheLastMoveStopsPlayAndOnlyACoinLevelIsWonThere) {
    struct Case {
        int difficulty;
        LevelGameOverType outcome;
    };
    for (Case c : {Case{1, LevelGameOverType::None}, Case{4, LevelGameOverType::Success}}) {
        SCOPED_TRACE(c.difficulty);
        LevelLogic& logic = Start(2, c.difficulty);
        logic.PerformCostStep();
        EXPECT_EQ(LevelSceneMgr::getRemainStep_IncludeExtra(), 1);
        EXPECT_EQ(logic.gameStatus(), LevelGameStatus::Start);
        logic.PerformCostStep();
        EXPECT_EQ(LevelSceneMgr::getRemainStep_IncludeExtra(), 0);
        EXPECT_EQ(LevelSceneMgr::usedStep(), 2);
        EXPECT_EQ(logic.gameStatus(), LevelGameStatus::Over);
        EXPECT_EQ(logic.overType, c.outcome);
        TileMgr::Destroy();
    }
}

TEST_F(LevelStepsTest, MovesLeftCountGrantedAndBattlePassMovesAndNeverGoBelowNothing) {
    Start(3);
    LevelSceneMgr::extraStep() = 5;
    LevelSceneMgr::battlePassAddStep() = 2;
    LevelSceneMgr::CostStep(4);
    EXPECT_EQ(LevelSceneMgr::getRemainStep_IncludeExtra(), 6);
    LevelSceneMgr::CostStep(20);
    EXPECT_EQ(LevelSceneMgr::getRemainStep_IncludeExtra(), 0);
    LevelSceneMgr::ResetLevelData(nullptr);
    EXPECT_EQ(LevelSceneMgr::getRemainStep_IncludeExtra(), 0);
}

TEST_F(LevelStepsTest, AGoalStaysOpenUntilItsCountIsCollected) {
    Start(10);  // the board's one goal: five red jewels
    EXPECT_FALSE(LevelTargetMgr::IsNeedCollect(LevelCollectType::None, false));
    EXPECT_FALSE(LevelTargetMgr::IsNeedCollect(LevelCollectType::JewelBlue, false));
    for (int i = 0; i < 4; ++i) LevelTargetMgr::AddAlreadyCollectCount(LevelCollectType::JewelRed);
    EXPECT_TRUE(LevelTargetMgr::IsNeedCollect(LevelCollectType::JewelRed, false));
    EXPECT_FALSE(LevelTargetMgr::IsAllLevelTargetFinish(false));
    LevelTargetMgr::AddAlreadyCollectCount(LevelCollectType::JewelRed);
    EXPECT_EQ(LevelTargetMgr::GetAlreadyCollectCount(LevelCollectType::JewelRed), 5);
    EXPECT_FALSE(LevelTargetMgr::IsNeedCollect(LevelCollectType::JewelRed, false));
    EXPECT_TRUE(LevelTargetMgr::IsAllLevelTargetFinish(false));
}

}  // namespace
}  // namespace vr::test
