#include "app/tables/BoardTables.h"
#include "debug/LevelTestMgr.h"
#include "engine/scene/World.h"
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

}  // namespace
}  // namespace vr
