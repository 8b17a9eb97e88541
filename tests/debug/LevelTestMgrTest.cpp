#include "app/tables/BoardTables.h"
#include "board/grid/TileMgr.h"
#include "debug/LevelTestMgr.h"
#include "engine/scene/World.h"
#include "play/PlayBoard.h"
#include "support/TestApp.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace vr {
namespace {

float TimeScale(test::TestApp& app) { return app.GetEngine().GetWorld().Clock().timeScale; }

TEST(LevelTestMgrTest, StepsByOneOrThroughTheLevelsThatIntroduceAnElement) {
    test::TestApp app;
    ElementGuideExcel::Instance().Read(std::string_view("12^1^1^1^p^0\n3^1^1^1^p^0\n8^1^1^1^p^0\n"));
    LevelTestMgr* tester = LevelTestMgr::Instance();
    ASSERT_TRUE(tester);
    struct Case {
        bool newElementsOnly;
        int32_t from, next;
    };
    for (const Case& c : {Case{false, 5, 6}, Case{false, 0, 1}, Case{true, 0, 3}, Case{true, 3, 8}, Case{true, 9, 12},
                          Case{true, 12, LevelTestMgr::kNoLevel}}) {
        tester->onlyTestNewElementLevel = c.newElementsOnly;
        EXPECT_EQ(tester->GetNextLevelId(c.from), c.next) << c.from;
    }
}

TEST(LevelTestMgrTest, SpeedIsTheGamesTimeScaleUntilTheTesterEnds) {
    test::TestApp app;
    EXPECT_FALSE(LevelTestMgr::IsInstanced()) << "asking makes none";
    LevelTestMgr* tester = LevelTestMgr::Instance();
    EXPECT_TRUE(LevelTestMgr::IsInstanced());
    EXPECT_EQ(LevelTestMgr::Instance(), tester);
    tester->SetSpeed(4);
    EXPECT_EQ(TimeScale(app), 4.0f);
    tester->SetSpeed(0);
    EXPECT_EQ(TimeScale(app), 0.0f) << "game time stops";
    tester->SetSpeed(-1);
    EXPECT_EQ(tester->speed, 0);
    EXPECT_EQ(TimeScale(app), 0.0f);
    tester->SetInputDuration(0.2f, 0.4f);
    EXPECT_GE(tester->optCoolTime, 0.2f);
    EXPECT_LE(tester->optCoolTime, 0.4f);
    LevelTestMgr::Dispose();
    EXPECT_FALSE(LevelTestMgr::IsInstanced());
    EXPECT_EQ(TimeScale(app), 1.0f);
    app.Frames(1);
    EXPECT_FALSE(app.GetEngine().GetWorld().FindActive("LevelTestMgr"));
    LevelTestMgr::Dispose();  // with no tester, nothing
}

TEST(LevelTestMgrTest, ATestPastItsRangeOrTheLastLevelEndsAndStartsNothing) {
    test::TestApp app;
    LevelTestMgr* tester = LevelTestMgr::Instance();
    for (const auto& [current, end] : {std::pair{7, 7}, std::pair{1000, 2000}}) {
        tester->currentLevelId = current;
        tester->endLevelId = end;
        tester->SetNextLevel();
        app.Frames(2);
        EXPECT_EQ(tester->currentLevelId, current);
    }
    const auto logged = test::LoggedMessages();
    EXPECT_EQ(std::ranges::count_if(logged, [](const std::string& line) { return line.find("测试结束") != line.npos; }),
              2);
}

// The tester reports a level over and without its result once the wait has lasted 10 s with the board standing
// still; a board that goes on cascading after the last goal (some won plays of level 2 took 12 s) is on its way
// to the result and is not reported, however long it takes.
class LevelTestMgrWaitTest : public test::PlayBoardTest {};

TEST_F(LevelTestMgrWaitTest, AnOverLevelIsReportedOnlyAfterItsBoardHasStoodStillFor10Seconds) {
    LevelLogic& logic = Board({"RGBY", "GBYR"});
    logic.isbigChessBoardReady = logic.isMapReady = logic.isMapPosReady = true;  // playable, its own loop off
    logic.overType = LevelGameOverType::Success;
    logic.gameStatus(LevelGameStatus::Over);
    LevelTestMgr* tester = LevelTestMgr::Instance();
    tester->isFuncOpen = true;
    const auto reports = [] {
        const auto logged = test::LoggedMessages();
        return std::ranges::count_if(logged,
                                     [](const std::string& line) { return line.find("仍未结算") != line.npos; });
    };
    for (int i = 0; i < 40; ++i) {  // 20 s of a board that changes twice a second
        TileMgr::NoteChange();
        app_.Seconds(0.5);
    }
    EXPECT_EQ(reports(), 0) << "a cascade is no stall";
    test::ExpectLoggedErrors({"仍未结算"});
    app_.Seconds(9);  // 9.5 s since the last change
    EXPECT_EQ(reports(), 0);
    app_.Seconds(1);
    EXPECT_EQ(reports(), 1) << "10 s standing still";
    LevelTestMgr::Dispose();
}

}  // namespace
}  // namespace vr
