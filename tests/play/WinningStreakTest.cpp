// The winning streak's record: a season is adopted inside its window, the count follows the open state, and a
// level start reads the boosters of the stage the count has reached from a table whose rows must fit the fly-in.
#include "app/items/RewardConfig.h"
#include "app/player/PlayerData.h"
#include "app/tables/BoardTables.h"
#include "app/tables/ExcelFiles.h"
#include "core/TimeU.h"
#include "play/WinningStreakData.h"
#include "play/WinningStreakLogic.h"
#include "play/flow/LevelSceneMgr.h"
#include "services/OnlineConfigMgr.h"
#include "support/OnlineConfig.h"
#include "support/TestApp.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

namespace vr::test {
namespace {

class WinningStreakTest : public ::testing::Test {
protected:
    WinningStreakTest() {
        bool loaded = false;
        ExcelFiles::LoadAll(OwnedCallback<>([&loaded] { loaded = true; }));
        for (int frame = 0; !loaded && frame < 30; ++frame) app_.Frames(1);
        EXPECT_TRUE(loaded) << "the design tables";
        EXPECT_TRUE(AskOnlineConfig(app_));
    }
    static WinningStreakData& Data() { return WinningStreakData::Instance(); }
    static WinningStreakLogic& Logic() { return WinningStreakLogic::Instance(); }
    TestApp app_;
};

TEST_F(WinningStreakTest, TheFeatureOpensAtLevelThirtyOneWithNoStreakAndClosesToMinusOne) {
    PlayerData::Instance().SetMaxUnlockLevelId(30);
    Logic().RefreshLogic(TimeU::Now());
    EXPECT_FALSE(Logic().IsModuleOpen());
    EXPECT_EQ(Data().WinningStreakCount, -1);
    PlayerData::Instance().SetMaxUnlockLevelId(31);
    Logic().RefreshLogic(TimeU::Now());
    EXPECT_TRUE(Logic().IsModuleOpen());
    EXPECT_EQ(Data().WinningStreakCount, 0);
    // A streak already running is left alone by the check; a closed switch ends it.
    Data().WinningStreakCount = 2;
    Logic().CheckStatus();
    EXPECT_EQ(Data().WinningStreakCount, 2);
    OnlineConfigMgr::Instance().WinningStreakForceClose = 1;
    Logic().CheckStatus();
    EXPECT_EQ(Data().WinningStreakCount, -1);
}

TEST_F(WinningStreakTest, ANewSeasonIsAdoptedOnlyStrictlyInsideItsWindow) {
    OnlineConfigMgr& config = OnlineConfigMgr::Instance();
    const int64_t now = TimeU::Now();
    Data().openNo = 1;
    Data().WinningStreakCount = 3;
    config.WinningStreakOpenNo = 2;
    config.WinningStreakOpenStartTime = now;
    config.WinningStreakOpenEndTime = now + 1000;
    Data().RefreshData(now);  // at its start instant: not yet
    EXPECT_EQ(Data().openNo, 1);
    EXPECT_EQ(Data().WinningStreakCount, 3);
    EXPECT_EQ(Data().endTime, now + 1000);
    Data().RefreshData(now + 1);
    EXPECT_EQ(Data().openNo, 2);
    EXPECT_EQ(Data().WinningStreakCount, -1);
    // A season number below 0 changes nothing, not even the window.
    config.WinningStreakOpenNo = -1;
    config.WinningStreakOpenEndTime = now + 5000;
    Data().RefreshData(now + 2);
    EXPECT_EQ(Data().endTime, now + 1000);
}

TEST_F(WinningStreakTest, ALevelStartsWithTheBoostersOfTheStageTheStreakHasReached) {
    struct Case {
        int count;
        size_t boosters;
    };
    for (Case c : {Case{-1, 0}, Case{0, 0}, Case{1, 2}, Case{2, 3}, Case{3, 4}, Case{5, 4}}) {
        SCOPED_TRACE(c.count);
        LevelSceneMgr::winningStreakRewards() = {RewardConfig(21, 1)};
        Data().WinningStreakCount = c.count;
        Logic().SetWinningStreakRewards();
        EXPECT_EQ(LevelSceneMgr::winningStreakRewards().size(), c.boosters);
    }
}

TEST_F(WinningStreakTest, TheShippedTableGivesEachStageTwoToFourStreakBoosters) {
    for (int stage = 1; stage <= WinningStreakLogic::kMaxStage; ++stage) {
        SCOPED_TRACE(stage);
        auto row = WinningStreakExcel::Instance().getVo(stage);
        ASSERT_TRUE(row);
        int boosters = 0;
        for (const RewardConfig& reward : RewardConfigSet::Create(row->Props).rewardConfigList) {
            EXPECT_GE(reward.itemId, 21);
            EXPECT_LE(reward.itemId, 24);
            boosters += reward.rewardCount;
        }
        EXPECT_GE(boosters, WinningStreakLogic::kMinBoosters);
        EXPECT_LE(boosters, WinningStreakLogic::kMaxBoosters);
    }
}

TEST_F(WinningStreakTest, ABadStageRowGivesAtMostWhatTheFlyInCanShowAndSaysSo) {
    ExpectLoggedErrors({"no row for stage", "gives 6 boosters", "gives 5 boosters", "no streak booster"});
    auto& rows = WinningStreakExcel::Instance().items;
    rows.Set("3",
             std::make_shared<const WinningStreakVo>(WinningStreakVo{3, 1, "21_1|22_1|23_1|24_1|21_1|2_100|22_1"}));
    Data().WinningStreakCount = 3;
    Logic().SetWinningStreakRewards();
    EXPECT_EQ(LevelSceneMgr::winningStreakRewards().size(), 4u);
    // Boosters are counted one by one, not by the row's entries: three rockets and two bombs are one too many.
    rows.Set("3", std::make_shared<const WinningStreakVo>(WinningStreakVo{3, 1, "21_3|22_2"}));
    Logic().SetWinningStreakRewards();
    const auto& kept = LevelSceneMgr::winningStreakRewards();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].itemId, 21);
    EXPECT_EQ(kept[0].rewardCount, 3);
    EXPECT_EQ(kept[1].itemId, 22);
    EXPECT_EQ(kept[1].rewardCount, 1);
    rows.Remove("2");
    Data().WinningStreakCount = 2;
    Logic().SetWinningStreakRewards();
    EXPECT_TRUE(LevelSceneMgr::winningStreakRewards().empty());
}

}  // namespace
}  // namespace vr::test
