// Moves and goals of a running level: a move is spent once per call, play stops on the last one (a coin level is
// won there), each move is told to whoever listens, and a goal is open until its count is collected.
#include "board/BoardFixture.h"
#include "board/level/LevelRecords.h"
#include "core/ObserverMgr.h"
#include "core/PlatformU.h"
#include "core/TimeU.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/flow/LevelTargetMgr.h"
#include "services/OnlineStepMgr.h"
#include "support/TestLog.h"

#include <algorithm>

namespace vr::test {
namespace {

// Hears each move the level tells, with the empty argument list the event carries.
struct MoveListener : Object {
    int moves = 0;
    // An event that arrives with arguments adds nothing, so a wrong payload shows up as a missing
    // move.
    void OnMove(const EventArgs& args) { moves += args.empty() ? 1 : 0; }
};

// Levels built from a full board with a chosen move limit and difficulty, played without a screen.
class LevelStepsTest : public BoardTest {
protected:
    LevelLogic& Start(int steps, int difficulty = 1) {
        // The fragment is put in among the other fields of the level's JSON, which is why it ends
        // in a comma.
        auto level = FullBoard({}, "\"stepLimit\": " + std::to_string(steps) +
                                       ", \"levelDifficultyType\": " + std::to_string(difficulty) + ",");
        LevelLogic& logic = Build(level);
        // Moves and collected counts are kept in static managers that outlive a level, so both are
        // reset after the build, or a test would start with the counts of the one before.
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
    // Difficulty 4 is the coin level: running out of moves ends both cases, but only this one gets
    // an outcome at once. The other stays at None.
    for (Case c : {Case{1, LevelGameOverType::None}, Case{4, LevelGameOverType::Success}}) {
        SCOPED_TRACE(c.difficulty);
        // With two moves the first call leaves 1 and play goes on; the second leaves 0 and ends
        // it.
        LevelLogic& logic = Start(2, c.difficulty);
        MoveListener listener;
        ObserverMgr::Add_WithArray("MoveNextStep", &listener, &MoveListener::OnMove);
        logic.PerformCostStep();
        EXPECT_EQ(listener.moves, 1);
        EXPECT_EQ(LevelSceneMgr::getRemainStep_IncludeExtra(), 1);
        EXPECT_EQ(logic.gameStatus(), LevelGameStatus::Start);
        logic.PerformCostStep();
        EXPECT_EQ(LevelSceneMgr::getRemainStep_IncludeExtra(), 0);
        EXPECT_EQ(LevelSceneMgr::usedStep(), 2);
        EXPECT_EQ(logic.gameStatus(), LevelGameStatus::Over);
        EXPECT_EQ(logic.overType, c.outcome);
        EXPECT_EQ(listener.moves, 2);
        // The listener lives on this round's stack and was registered by address, so it must be
        // taken off before the round ends.
        ObserverMgr::Remove_WithArray("MoveNextStep", &listener, &MoveListener::OnMove);
        TileMgr::Destroy();
    }
}

TEST_F(LevelStepsTest, MovesLeftCountGrantedAndBattlePassMovesAndNeverGoBelowNothing) {
    Start(3);
    // Set after the start, which resets the managers. The total is 3 + 5 + 2 = 10, so spending 4
    // leaves 6.
    LevelSceneMgr::extraStep() = 5;
    LevelSceneMgr::battlePassAddStep() = 2;
    LevelSceneMgr::CostStep(4);
    EXPECT_EQ(LevelSceneMgr::getRemainStep_IncludeExtra(), 6);
    // Spending 20 from 6 would give -14; the count is held at 0.
    LevelSceneMgr::CostStep(20);
    EXPECT_EQ(LevelSceneMgr::getRemainStep_IncludeExtra(), 0);
    // Resetting without a level is allowed and leaves no moves.
    LevelSceneMgr::ResetLevelData(nullptr);
    EXPECT_EQ(LevelSceneMgr::getRemainStep_IncludeExtra(), 0);
}

TEST_F(LevelStepsTest, AGoalStaysOpenUntilItsCountIsCollected) {
    Start(10);  // the board's one goal: five red jewels
    // Neither None nor a colour without a goal is ever needed, which differs from a goal that is
    // met only in the count asked for below.
    EXPECT_FALSE(LevelTargetMgr::IsNeedCollect(LevelCollectType::None, false));
    EXPECT_FALSE(LevelTargetMgr::IsNeedCollect(LevelCollectType::JewelBlue, false));
    // Four of five keep the goal open; the fifth closes it and, as it is the only goal, finishes
    // the level's targets.
    for (int i = 0; i < 4; ++i) LevelTargetMgr::AddAlreadyCollectCount(LevelCollectType::JewelRed);
    EXPECT_TRUE(LevelTargetMgr::IsNeedCollect(LevelCollectType::JewelRed, false));
    EXPECT_FALSE(LevelTargetMgr::IsAllLevelTargetFinish(false));
    LevelTargetMgr::AddAlreadyCollectCount(LevelCollectType::JewelRed);
    EXPECT_EQ(LevelTargetMgr::GetAlreadyCollectCount(LevelCollectType::JewelRed), 5);
    EXPECT_FALSE(LevelTargetMgr::IsNeedCollect(LevelCollectType::JewelRed, false));
    EXPECT_TRUE(LevelTargetMgr::IsAllLevelTargetFinish(false));
}

TEST_F(LevelStepsTest, ALayerGoalStaysOpenWhileItsMakerMayStillLayMoreAndPlanesReserveGoalPieces) {
    // A reference into the running level's own configuration, so changing a goal here changes what
    // the manager reads.
    auto& goals = *Start(10).levelConfig->levelTargetConfig;
    goals.levelTargetList[0]->collectType = LevelCollectType::FlowerFloor;
    goals.levelTargetList[0]->collectCount = 1;
    // -1 tells "no goal of this kind" apart from 0, a goal that is met; a caller testing for 0
    // alone would mix up neither.
    EXPECT_EQ(LevelTargetMgr::GetNeedCollectCount(LevelCollectType::JewelBlue, false), -1) << "no goal";
    LevelTargetMgr::AddAlreadyCollectCount(LevelCollectType::FlowerFloor);
    EXPECT_EQ(LevelTargetMgr::GetNeedCollectCount(LevelCollectType::FlowerFloor, false), 0);
    // A pot broke a moment ago and its floors are still to come: the level is not won meanwhile.
    LevelTargetMgr::LockyCloverWillCreatLeafEndTime() = TimeU::GameSeconds() + 0.9f;
    // The count is met, 1 of 1, but the goal is held open because the end time is still 0.9 s
    // ahead.
    EXPECT_TRUE(LevelTargetMgr::IsNeedCollect(LevelCollectType::FlowerFloor, false));
    EXPECT_FALSE(LevelTargetMgr::IsAllLevelTargetFinish(false));
    // An end time in the past lifts the hold, and the count alone decides again.
    LevelTargetMgr::LockyCloverWillCreatLeafEndTime() = 0;
    EXPECT_TRUE(LevelTargetMgr::IsAllLevelTargetFinish(false));

    // A goal piece a plane has picked counts as on its way; one collected that no plane picked drives it below 0.
    goals.levelTargetList[0]->collectType = LevelCollectType::JewelRed;
    goals.levelTargetList[0]->collectCount = 3;
    // With the flag true, pieces on their way are taken off as well: 3 - 0 - 1 = 2.
    LevelTargetMgr::AddWillCollectCount(LevelCollectType::JewelRed);
    EXPECT_EQ(LevelTargetMgr::GetNeedCollectCount(LevelCollectType::JewelRed, true), 2);
    EXPECT_FALSE(LevelTargetMgr::IsCollectFinishJustRight(LevelCollectType::JewelRed));
    LevelTargetMgr::AddAlreadyCollectCount(LevelCollectType::JewelRed);
    LevelTargetMgr::AddAlreadyCollectCount(LevelCollectType::JewelRed);
    // Each piece collected also uses up one reservation, without a floor: 1 - 1 - 1 = -1.
    EXPECT_EQ(LevelTargetMgr::GetWillCollectCount(LevelCollectType::JewelRed), -1);
    // The negative reservation adds one back: 3 - 2 + 1 = 2, while without reservations 3 - 2 = 1
    // is left.
    EXPECT_EQ(LevelTargetMgr::GetNeedCollectCount(LevelCollectType::JewelRed, true), 2);
    EXPECT_EQ(LevelTargetMgr::GetNeedCollectCount(LevelCollectType::JewelRed, false), 1);
    LevelTargetMgr::ReduceAlreadyCollectCount(LevelCollectType::JewelRed);
    EXPECT_EQ(LevelTargetMgr::GetAlreadyCollectCount(LevelCollectType::JewelRed), 1);
}

TEST_F(LevelStepsTest, AimHintsAreWantedForTheLastThreeGoalPiecesWhenTheirElementsAllowThem) {
    // The tip mark is set per element: red and blue allow hints, green does not.
    AddElementRow(ElementVo{.Id = "Jewel_Red", .isTip = 1});
    AddElementRow(ElementVo{.Id = "Jewel_Blue", .isTip = 1});
    AddElementRow(ElementVo{.Id = "Jewel_Green", .isTip = 0});
    LevelLogic& logic = Start(10);
    auto& goals = logic.levelConfig->levelTargetConfig->levelTargetList;
    goals.resize(2);
    // Growing the list may leave an empty pointer, so the second goal gets an object before its
    // fields are written.
    goals[1] = std::make_shared<LevelTarget>();
    logic.targetTipsCount = 3;
    struct Case {
        LevelCollectType second;
        int firstNeed, secondNeed;
        bool wanted;
    };
    // Nothing is collected, so the needs are the goal counts. 2 + 1 = 3 is within the limit of 3
    // and 2 + 2 = 4 is over it. 1 + 1 = 2 would fit, but green forbids hints.
    for (const Case c : {Case{LevelCollectType::JewelBlue, 2, 1, true}, Case{LevelCollectType::JewelBlue, 2, 2, false},
                         Case{LevelCollectType::JewelGreen, 1, 1, false}}) {
        SCOPED_TRACE(c.firstNeed + c.secondNeed);
        goals[0]->collectType = LevelCollectType::JewelRed;
        goals[0]->collectCount = c.firstNeed;
        goals[1]->collectType = c.second;
        goals[1]->collectCount = c.secondNeed;
        // Starts from the opposite of the expected value, so the check fails if the update leaves
        // the flag alone.
        logic.isNeedTipAimStatus = !c.wanted;
        logic.UpdateGoalChanged(false);
        EXPECT_EQ(logic.isNeedTipAimStatus, c.wanted);
    }
    // The argument says that all goals are met, and this overrides the counts still standing in
    // the goals.
    logic.UpdateGoalChanged(true);
    EXPECT_FALSE(logic.isNeedTipAimStatus) << "every goal met";
}

TEST_F(LevelStepsTest, AnOnlineStepChangeIsAddedOnceHoweverOftenTheLevelIsPlayed) {
    const std::string version = std::to_string(CrossU::GetClientVersionInt());
    // Entries are split at ^ and their fields at _: client version, level, change in moves. The
    // entry for version 1 is meant for another client, so level 1 keeps its 5 rather than taking
    // 99.
    OnlineStepMgr::Parse(version + "_1_5^" + version + "_2_-3^1_1_99^" + version + "_3^" + version + "_2_x");
    EXPECT_EQ(OnlineStepMgr::GetOnlineStep(1), 5);
    EXPECT_EQ(OnlineStepMgr::GetOnlineStep(2), 0) << "a later entry replaces an earlier; a bad number is 0";
    EXPECT_EQ(OnlineStepMgr::GetOnlineStep(3), 0) << "an entry of two parts is left out";

    // The level's layout is cached: each play of it starts from the same object.
    auto level = FullBoard({}, "\"stepLimit\": 20,");
    ASSERT_EQ(level->levelId, 1);
    LevelLogic::ApplyOnlineSteps(*level);
    // The second call must not add the change again: 20 + 5 = 25, not 30.
    LevelLogic::ApplyOnlineSteps(*level);
    EXPECT_EQ(level->stepLimit, 25);
    OnlineStepMgr::Parse(version + "_1_-2");
    LevelLogic::ApplyOnlineSteps(*level);
    // A new change is counted from the file's 20, not from the 25 already applied: 20 - 2 = 18.
    EXPECT_EQ(level->stepLimit, 18);
    OnlineStepMgr::Parse("");
}

// A change that no level can take, as a slip of the server's makers or a number near the integer limit, is left out
// with an error: the level keeps the moves of its file, and every change that fits is kept as it came.
TEST_F(LevelStepsTest, AnOnlineStepChangeThatNoLevelCanTakeIsRefusedWithAnError) {
    constexpr const char* kRefusedEntry = "the online configuration's step table entry";
    constexpr const char* kRefusedMoves = "it keeps the 20 of its file";
    test::ExpectLoggedErrors({kRefusedEntry, kRefusedMoves});
    const std::string v = std::to_string(CrossU::GetClientVersionInt()) + "_1_";
    // Refusal comes at two stages. Parsing drops entries out of range, such as 999, and an earlier
    // good entry survives: 5 followed by a bad one still gives 25. Applying then checks the sum,
    // which must lie from 1 to 999: 20 + 979 = 999 and 20 - 19 = 1 pass, while 20 + 980 = 1000 and
    // 20 - 20 = 0 are refused.
    const struct {
        std::string table;
        int steps;
        const char* error;
    } cases[] = {
        {v + "2147483647", 20, kRefusedEntry},
        {v + "-2147483648", 20, kRefusedEntry},
        {v + "99999999999", 20, kRefusedEntry},
        {v + "999", 20, kRefusedEntry},
        {v + "5^" + v + "2147483647", 25, kRefusedEntry},
        {v + "980", 20, kRefusedMoves},
        {v + "-20", 20, kRefusedMoves},
        {v + "979", 999, nullptr},
        {v + "-19", 1, nullptr},
    };
    // Counts matching messages in the log of the whole test, not of one case.
    auto errors = [](const char* fragment) {
        auto messages = test::LoggedMessages();
        return std::ranges::count_if(messages, [&](const std::string& m) { return m.find(fragment) != m.npos; });
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        auto level = FullBoard({}, "\"stepLimit\": 20,");
        // Noted before parsing, because the log keeps growing from case to case and only the
        // difference belongs to this one.
        const auto entryErrors = errors(kRefusedEntry), movesErrors = errors(kRefusedMoves);
        OnlineStepMgr::Parse(c.table);
        LevelLogic::ApplyOnlineSteps(*level);
        // Applied twice, as two plays of one level would, so a change that piles up shows in the
        // limit.
        LevelLogic::ApplyOnlineSteps(*level);
        EXPECT_EQ(level->stepLimit, c.steps);
        // The error is compared by address, which works because the table holds these same
        // constants; a case with null expects no error of either kind.
        EXPECT_EQ(errors(kRefusedEntry) - entryErrors, c.error == kRefusedEntry ? 1 : 0);
        EXPECT_EQ(errors(kRefusedMoves) - movesErrors, c.error == kRefusedMoves ? 2 : 0) << "once per play";
        LevelSceneMgr::ResetLevelData(level);
        // The refused or accepted limit must also be what play starts with, not just what the
        // configuration holds.
        EXPECT_EQ(LevelSceneMgr::getRemainStep_IncludeExtra(), c.steps);
    }
    OnlineStepMgr::Parse("");
}

}  // namespace
}  // namespace vr::test
