// The super colour's record: it starts once a season when the feature opens, and the checks mend what a level left
// without a result or lost while active leaves behind; a retry gets the wins of the lost attempt back.
#include "app/player/PlayerData.h"
#include "core/CDNMgr.h"
#include "core/TimeU.h"
#include "play/SuperColorData.h"
#include "play/SuperColorLogic.h"
#include "support/OnlineConfig.h"
#include "support/TestApp.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

namespace vr::test {
namespace {

class SuperColorTest : public ::testing::Test {
protected:
    SuperColorTest() {
        EXPECT_TRUE(AskOnlineConfig(app_));
        CDNMgr::SetDownloadFinish(HDModuleType::SuperColor, true);
        PlayerData::Instance().SetMaxUnlockLevelId(1403);
        Logic().RefreshLogic(TimeU::Now());
    }
    static SuperColorData& Data() { return SuperColorData::Instance(); }
    static SuperColorLogic& Logic() { return SuperColorLogic::Instance(); }
    static void Set(int state, int bar, int record) {
        Data().SuperColorState = state;
        Data().SuperColorWinStreakCount = bar;
        Data().SuperColorRecordWinStreakCount = record;
    }
    TestApp app_;
};

TEST_F(SuperColorTest, TheBarStartsOnceASeasonAndIsNotEmptiedByLaterChecks) {
    EXPECT_TRUE(Logic().IsModuleOpen());
    EXPECT_EQ(Data().status, 1);
    EXPECT_EQ(Data().SuperColorState, 1);
    EXPECT_EQ(Data().SuperColorWinStreakCount, 0);
    Data().SuperColorWinStreakCount = 6;
    Logic().CheckStatus();
    EXPECT_EQ(Data().SuperColorWinStreakCount, 6);
}

TEST_F(SuperColorTest, ChecksMendWhatALevelLeftBehind) {
    ExpectLoggedErrors({"active with a bar of 4"});
    struct Case {
        int state, bar, record;
        int stateAfter, barAfter, recordAfter;
    };
    for (Case c : {Case{2, 0, 12, 1, 0, -1},    // a level started while active was not won
                   Case{2, 4, 3, 1, 0, -1},     // active with a small bar: a broken record
                   Case{2, 12, 11, 2, 12, 11},  // active and kept
                   Case{1, 0, 6, 1, 6, 0},      // a level left without a result: its wins come back
                   Case{1, 3, -1, 1, 3, -1},    // filling as it should
                   Case{0, 0, 0, 1, 0, -1}}) {  // a started record never stays off
        SCOPED_TRACE(testing::Message() << c.state << " " << c.bar << " " << c.record);
        Set(c.state, c.bar, c.record);
        Logic().CheckStatus();
        EXPECT_EQ(Data().SuperColorState, c.stateAfter);
        EXPECT_EQ(Data().SuperColorWinStreakCount, c.barAfter);
        EXPECT_EQ(Data().SuperColorRecordWinStreakCount, c.recordAfter);
    }
}

TEST_F(SuperColorTest, ARetryGetsItsWinsBackAndEndsAnActiveStateThatWasNotKept) {
    Set(1, 0, 6);
    Logic().RepairBeforeRetry();
    EXPECT_EQ(Data().SuperColorWinStreakCount, 6);
    EXPECT_EQ(Data().SuperColorRecordWinStreakCount, 0);
    Set(2, 0, 10);
    Logic().RepairBeforeRetry();
    EXPECT_EQ(Data().SuperColorState, 1);
    EXPECT_EQ(Data().SuperColorWinStreakCount, 0);
    Set(2, 11, 10);
    Logic().RepairBeforeRetry();
    EXPECT_EQ(Data().SuperColorState, 2);
}

TEST_F(SuperColorTest, TheFeatureOpensFromLevel1403AndEndsWithItsSeason) {
    PlayerData::Instance().SetMaxUnlockLevelId(1402);
    EXPECT_FALSE(Logic().IsModuleOpen());
    PlayerData::Instance().SetMaxUnlockLevelId(1403);
    EXPECT_TRUE(Logic().IsModuleOpen());
    // The season is over: the record goes back to not started and off, ready for the next season.
    Data().endTime = TimeU::Now() - 1;
    Set(2, 14, 13);
    Logic().CheckStatus();
    EXPECT_EQ(Data().status, 0);
    EXPECT_EQ(Data().SuperColorState, 0);
    EXPECT_EQ(Data().SuperColorWinStreakCount, -1);
}

}  // namespace
}  // namespace vr::test
