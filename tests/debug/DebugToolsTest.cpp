// The developer's tools beside the debug panels: the live tuning of falls and landings, the water challenge's test
// keys and the data window's hand edits of the player's records.
#include "app/player/PlayerData.h"
#include "core/MotionTuning.h"
#include "core/QMC.h"
#include "core/TimeU.h"
#include "debug/DebugData.h"
#include "debug/MainDebug_DataAlert.h"
#include "debug/TestDreamAdventure.h"
#include "debug/TuningPanels.h"
#include "engine/scene/World.h"
#include "meta/daily/StageRewardData.h"
#include "meta/daily/StageRewardLogic.h"
#include "meta/events/BattlePassData.h"
#include "support/DebugGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vr {
namespace {

struct DebugToolsTest : test::DebugGameTest {
    MainDebug_DataAlert& DataWindow() { return Open<MainDebug_DataAlert>(MainDebug_DataAlert::kPath); }
};

TEST_F(DebugToolsTest, TheFallPanelTakesWhatReadsAsANumberAndANewGameStartsFromTheBuiltInValues) {
    auto& fall = Panel<DropTestHub>("Prefabs/UI/MainScene/Debug/DropTestHub");
    // The fields are references that can be empty, so the test stops here before it goes through
    // them.
    ASSERT_TRUE(fall.dropMaxSpeed.Get());
    EXPECT_EQ(fall.dropMaxSpeed.Get()->Text(), "23.2");
    EXPECT_EQ(fall.dropInterval.Get()->Text(), "0.0424");
    // Setting the text is enough to change the live value; no button confirms it.
    fall.dropMaxSpeed.Get()->SetText("30");
    EXPECT_FLOAT_EQ(MotionTuning::Live().kDropSpeedMax, 30);
    // The last character is the letter O. A reader that stopped at the first bad character would
    // take 3, so the kept 30 shows that the whole text has to be a number.
    fall.dropMaxSpeed.Get()->SetText("3O");
    EXPECT_FLOAT_EQ(MotionTuning::Live().kDropSpeedMax, 30) << "a letter leaves the value";
    fall.matchWaitGridCount.Get()->SetText("x");
    EXPECT_EQ(QMC::Tune().matchWaitMoreGridCount, 0) << "the count reads as 0 when it is no number";

    auto& landing = Panel<DropEndTestHub>("Prefabs/UI/MainScene/Debug/DropEndTestHub");
    landing.rotMax.Get()->SetText("0.5");
    EXPECT_FLOAT_EQ(MotionTuning::Live().maxRotOff, 0.5f);

    // A launch drops the hand-tuned 30 and 0.5, so one session's experiments do not leak into the
    // next game.
    Launch();
    EXPECT_FLOAT_EQ(MotionTuning::Live().kDropSpeedMax, 23.2f);
    EXPECT_FLOAT_EQ(MotionTuning::Live().maxRotOff, 1.0f);
}

TEST_F(DebugToolsTest, ThePlanePanelLocksTheOffsetWhileTheSpeedIsKept) {
    auto& plane = Panel<PlaneFlyTestHub>("Prefabs/UI/MainScene/Debug/PlaneFlyTestHub");
    ASSERT_TRUE(plane.flyKeepSpeed.Get() && plane.flyTimeOffset.Get());
    EXPECT_EQ(plane.flyTimeOffset.Get()->Text(), "0.2");
    plane.flyKeepSpeed.Get()->SetIsOn(true);
    // The dash is display only. It must not be read back as the offset, or the 0.2 could not
    // return when the toggle goes off.
    EXPECT_EQ(plane.flyTimeOffset.Get()->Text(), "-");
    EXPECT_FALSE(plane.flyTimeOffset.Get()->interactable);
    plane.flyKeepSpeed.Get()->SetIsOn(false);
    EXPECT_EQ(plane.flyTimeOffset.Get()->Text(), "0.2");
    EXPECT_TRUE(plane.flyTimeOffset.Get()->interactable);
    plane.OnCloseBtn();
    EXPECT_FALSE(plane.GetNode().ActiveSelf()) << "outside a level the whole panel hides";
}

// A test's number is drawn once and kept across launches; the group reads its last four digits.
TEST_F(DebugToolsTest, ATestsStableNumberIsDrawnOnceAndItsGroupIsItsLastFourDigits) {
    // The name is the key: the first call draws a number from 0 to 999,999,999 and later calls
    // with the same name get that number.
    const int64_t drawn = DebugData::GetFixRandomLong("LevelTest01Group");
    EXPECT_GE(drawn, 0);
    EXPECT_LT(drawn, 1'000'000'000);
    EXPECT_EQ(DebugData::GetFixRandomLong("LevelTest01Group"), drawn);
    Launch();
    EXPECT_EQ(DebugData::GetFixRandomLong("LevelTest01Group"), drawn) << "kept across a launch";

    // The last four digits decide, below 5000 for group 0 and from 5000 up for group 1. So 129,999
    // ends in 9999 and is in group 1, 130,000 ends in 0000 and is in group 0.
    const std::pair<int64_t, int32_t> groups[] = {{4'999, 0}, {5'000, 1}, {129'999, 1}, {130'000, 0}, {999'995'000, 1}};
    for (const auto& [number, group] : groups) {
        // Writing the stored number directly fixes the group, since a name that already has a
        // number is not drawn again.
        DebugData::Instance().randomLongMap["Grouped"] = number;
        EXPECT_EQ(DebugData::GetRandomABGroup("Grouped"), group) << number;
    }
}

TEST(WaterChallengeKeys, StepTheStageOnASevenPierMap) {
    // The four pairs fit from % 6 + 1: 3 goes to 4, 6 wraps to 1, and 7, past the end, goes to 2.
    const std::vector<std::pair<int32_t, int32_t>> steps{{6, 1}, {3, 4}, {0, 1}, {7, 2}};
    for (const auto& [from, to] : steps) EXPECT_EQ(TestDreamAdventure::NextStage(from), to) << from;
}

TEST_F(DebugToolsTest, TheDataWindowKeepsCountsAndLevelsWhereTheTablesHaveRows) {
    PlayerData& player = PlayerData::Instance();
    MainDebug_DataAlert& window = DataWindow();
    ASSERT_TRUE(window.level.Get());
    EXPECT_EQ(window.level.Get()->Text(), "1");

    player.SetCoinCount(5000);
    window.ReduceCoin();
    EXPECT_EQ(player.CoinCount(), 0);
    // The purse is filled again because adding a bell also takes coins, and its effect must be
    // seen apart from that of ReduceCoin.
    player.SetCoinCount(5000);
    window.AddBell();
    EXPECT_EQ(player.CoinCount(), 0) << "the bell leaves no debt";

    // Ten levels below 5 would be -5, which is raised to level 1; a hundred more then gives 101.
    player.SetMaxUnlockLevelId(5);
    window.ReduceLevel10();
    EXPECT_EQ(player.MaxUnlockLevelId(), 1);
    window.AddLevel100();
    EXPECT_EQ(player.MaxUnlockLevelId(), 101);

    BattlePassData::Instance().BattlePassLv = 1;
    window.ReduceBpStage();
    EXPECT_EQ(BattlePassData::Instance().BattlePassLv, 1);

    // No lives in hand but a minute of endless lives left: the press has to end the endless time
    // without taking the count below 0.
    player.SetLifeCount(0);
    player.SetLifeEndlessEndTime(TimeU::Now() + 60'000);
    window.ReduceLives();
    EXPECT_EQ(player.LifeCount(), 0);
    EXPECT_EQ(player.LifeEndlessEndTime(), 0);

    // Stage 1 is the floor, so the reduction does nothing and the addition that follows lands on
    // 2.
    StageRewardData::Instance().curStageId = 1;
    window.ReduceCollectStage();
    EXPECT_EQ(StageRewardData::Instance().curStageId, 1);
    window.AddCollectStage();
    EXPECT_EQ(StageRewardData::Instance().curStageId, 2);

    ASSERT_TRUE(window.levelTestCount.Get());
    // The count stops at 1 going down, and the next press up shows 2.
    window.ReduceLevelTestCount();
    EXPECT_EQ(window.levelTestCount.Get()->Text(), "1");
    window.AddLevelTestCount();
    EXPECT_EQ(window.levelTestCount.Get()->Text(), "2");
}

TEST_F(DebugToolsTest, TheDataWindowForcesRedThenPlanesThenTheDaysCollection) {
    MainDebug_DataAlert& window = DataWindow();
    ASSERT_TRUE(window.stageCollectTheme.Get());
    EXPECT_EQ(window.stageCollectTheme.Get()->Text(), "阶段奖励主题:默认");
    // Read before the first press, because the presses overwrite the collection type. Taking the
    // day's own answer lets the test hold on whatever day it runs.
    const CollectionType today = StageRewardLogic::Instance().GetCollectionTypeByTime();
    const std::vector<std::pair<const char*, CollectionType>> presses{{"阶段奖励主题:红宝石", CollectionType::Red},
                                                                      {"阶段奖励主题:飞机", CollectionType::Plane},
                                                                      {"阶段奖励主题:默认", today}};
    // The rows have to stay in this order, since each press moves on from the choice before it and
    // the third comes back to the default.
    for (const auto& [label, type] : presses) {
        window.ChangeStageCollectTarge();
        EXPECT_EQ(window.stageCollectTheme.Get()->Text(), label);
        EXPECT_EQ(StageRewardData::Instance().collectionType, type) << label;
    }
}

}  // namespace
}  // namespace vr
