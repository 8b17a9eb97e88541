// The tutorial's index and manager: which guide starts where, how a guide runs through its steps and is finished
// for good, and how the tap and swap guides are aimed at the specials the board found.
#include "app/GameMgr.h"
#include "app/player/PlayerData.h"
#include "board/grid/TileU.h"
#include "main/guide/GuideConfig.h"
#include "main/guide/GuideData.h"
#include "main/guide/GuideMgr.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace vr {
namespace {

// The defaults give a guide of the level scene whose condition is met at level 1, so a test names
// only what differs. Rows are shared pointers, and the tests compare them by identity.
GuideVoPtr Row(int32_t id, int32_t step, int32_t type = GuideConfig::kTypeScene, int32_t scene = 2, const char* ui = "",
               int32_t triggerType = 1, const char* value = "1") {
    auto row = std::make_shared<GuideVo>();
    row->Id = id;
    row->Step = step;
    row->Type = type;
    row->TriggerScene = scene;
    row->TriggerUI = ui;
    row->TriggerType = triggerType;
    row->TriggerValue = value;
    return row;
}

class GuideMgrTest : public testing::Test {
protected:
    // The open window's name and the current step are reached through static functions and belong
    // to no test object, so values left by one test would otherwise decide what the next one
    // starts.
    void SetUp() override {
        GuideMgr::currOpenAlert().clear();
        GuideMgr::currGuideVo() = nullptr;
    }
    void Load(std::vector<GuideVoPtr> rows) { GuideConfig::Instance().ReloadConfig(std::move(rows)); }
    // Level-scene rows are tested against the level last selected, while main-screen rows use the
    // highest unlocked level from PlayerData. Setting the wrong one of the two leaves a condition
    // unchanged.
    static void PlayLevel(int32_t level) { GameMgr::SetLastSelectLevelId(level); }

    test::TestApp app;
};

// Step 2 is put before step 1 in the table on purpose: the index has to go by Id and Step and not
// by the order of rows.
TEST_F(GuideMgrTest, TheIndexFindsStartsAndNextStepsWhereverTheyStandInTheTable) {
    const GuideVoPtr step2 = Row(1, 2), step1 = Row(1, 1), step4 = Row(1, 4);
    const GuideVoPtr byUi = Row(2, 1, GuideConfig::kTypeScene, 1, "GameStartAlert");
    const GuideVoPtr uiZero = Row(3, 1, GuideConfig::kTypeScene, 1, "0");
    const GuideVoPtr tapA = Row(4, 1, GuideConfig::kTypeSpecialClick), tapB = Row(5, 1, GuideConfig::kTypeSpecialClick);
    const GuideVoPtr merge = Row(6, 1, GuideConfig::kTypeActivity, 1, "", 1, "105");
    const GuideVoPtr mergeAgain = Row(7, 1, GuideConfig::kTypeActivity, 1, "", 1, "105");
    Load({step2, step1, step4, byUi, uiZero, tapA, tapB, merge, mergeAgain});
    const GuideConfig& config = GuideConfig::Instance();

    EXPECT_EQ(config.NextStep(*step1), step2);
    EXPECT_EQ(config.NextStep(*step2), nullptr) << "a missing step 3 ends the guide";
    // Only first steps of scene guides are listed. Steps 2 and 4 are left out, and so are the tap
    // rows, although they name scene 2 as well.
    EXPECT_EQ(config.sceneGuideVoDic.at(2), std::vector<GuideVoPtr>{step1});
    EXPECT_EQ(config.sceneGuideVoDic.at(1), (std::vector<GuideVoPtr>{byUi, uiZero}));
    // A window name of "0" counts as no window: that row stays in the scene's list but gets no
    // entry here.
    EXPECT_EQ(config.uiGuideVoDic.size(), 1u);
    EXPECT_EQ(config.uiGuideVoDic.at("GameStartAlert"), std::vector<GuideVoPtr>{byUi});
    EXPECT_EQ(config.specialClickVo, tapB) << "the last tap row wins";
    // Activity guides are keyed by the number in TriggerValue, so both rows compete for key 105.
    EXPECT_EQ(config.guideVo_ActivityDic.at(105), merge) << "the first activity row wins";

    Load({step1});
    EXPECT_EQ(GuideConfig::Instance().specialClickVo, tapB) << "a table without a tap row keeps the last one";
}

TEST_F(GuideMgrTest, LevelAndWindowConditions) {
    // Both ends of the range belong to it: levels 5 and 10 match, 4 and 11 do not.
    const GuideVoPtr range = Row(1, 1, GuideConfig::kTypeScene, 2, "", 2, "5_10");
    const GuideVoPtr single = Row(2, 1, GuideConfig::kTypeScene, 2, "", 2, "5");
    for (auto [level, matches] : {std::pair{4, false}, {5, true}, {10, true}, {11, false}}) {
        PlayLevel(level);
        EXPECT_EQ(GuideMgr::IsMatchTrigger(*range), matches) << level;
        EXPECT_FALSE(GuideMgr::IsMatchTrigger(*single)) << "a range without its end never matches, level " << level;
    }
    // A main-screen row tests the highest unlocked level, and waits for its window.
    PlayerData::Instance().SetMaxUnlockLevelId(7);
    const GuideVoPtr onStart = Row(3, 1, GuideConfig::kTypeScene, 1, "GameStartAlert", 1, "7");
    // The level already fits, so the missing window is the only thing that holds the row back.
    // CheckOnAlertOpen then supplies the name it waits for.
    EXPECT_FALSE(GuideMgr::IsMatchTrigger(*onStart));
    GuideMgr::CheckOnAlertOpen("GameStartAlert");
    EXPECT_TRUE(GuideMgr::IsMatchTrigger(*onStart));
    EXPECT_FALSE(GuideMgr::IsMatchTrigger(*Row(4, 1, GuideConfig::kTypeScene, 2, "", 3, "7")));
}

// Finishing a step moves on to the row with the same Id and the next Step. When there is none, the
// guide's id is recorded and the scene is checked again at once, which is why guide 2 starts
// without another call to CheckGuide.
TEST_F(GuideMgrTest, AGuideRunsStepByStepAndIsFinishedOnceForGood) {
    const GuideVoPtr first = Row(1, 1), second = Row(1, 2), later = Row(2, 1);
    Load({first, second, later});
    PlayLevel(1);
    GuideMgr::CheckGuide(GuideMgr::kLevelScene);
    EXPECT_EQ(GuideMgr::currGuideVo(), first);
    EXPECT_TRUE(GuideMgr::IsInGuide());
    EXPECT_FALSE(GuideMgr::IsInTileInGuide(TileU::GetIndex(4, 4))) << "a step without board cells takes no press";

    GuideMgr::OnGuideStepFinish(first);
    EXPECT_EQ(GuideMgr::currGuideVo(), second);
    GuideMgr::OnGuideStepFinish(second);
    // Guide 2 matches level 1 too, and starts as guide 1 ends.
    EXPECT_EQ(GuideData::Instance().finishIdList, std::vector<int32_t>{1});
    EXPECT_EQ(GuideMgr::currGuideVo(), later);
    GuideMgr::OnGuideGroupFinish(later);
    // A second finish of the same guide must not add its id again, so the list stays at 1, 2.
    GuideMgr::OnGuideGroupFinish(later);
    EXPECT_EQ(GuideData::Instance().finishIdList, (std::vector<int32_t>{1, 2}));
    EXPECT_FALSE(GuideMgr::IsInGuide());
    EXPECT_TRUE(GuideMgr::IsInTileInGuide(TileU::GetIndex(4, 4))) << "with no step every cell is free";

    GuideMgr::CheckGuide(GuideMgr::kLevelScene);
    EXPECT_FALSE(GuideMgr::IsInGuide()) << "finished guides never start again";
}

// The tap row has no place in the scene's list, so CheckGuide does not start it. It starts when
// the board reports a special, and its target is written into the shared row at that moment.
TEST_F(GuideMgrTest, TheTapGuideAimsAtTheSpecialAndHoldsWhileNoSpecialHasBeenTapped) {
    const GuideVoPtr tap = Row(2, 1, GuideConfig::kTypeSpecialClick, 2, "", 2, "2_1000");
    Load({tap});
    PlayLevel(3);
    GuideMgr::CheckGuide(GuideMgr::kLevelScene);
    ASSERT_TRUE(GuideMgr::CheckSpecialClickGuide(TileU::GetIndex(6, 3)));
    // The cell's row and column become the text "6_3" in both fields. A later call with another
    // cell overwrites them, as the change of TipY further down shows.
    EXPECT_EQ(tap->Target, "6_3");
    EXPECT_EQ(tap->ParameterValue, "6_3");
    EXPECT_EQ(tap->TargetType, 3);
    EXPECT_EQ(tap->ArrowType, 3);
    EXPECT_FLOAT_EQ(tap->TipY, 400) << "a special low on the board has its tip above it";
    EXPECT_TRUE(GuideMgr::IsInGuide());

    GuideMgr::OnGuideGroupFinish(tap);  // skipped
    // True means that the tap guide has dealt with the special, not that a step is on screen: the
    // guide is already finished, so nothing comes up. The answer turns false once the count of
    // tapped specials is above zero.
    EXPECT_TRUE(GuideMgr::CheckSpecialClickGuide(TileU::GetIndex(5, 3))) << "still handled: the swap guide waits";
    EXPECT_FALSE(GuideMgr::IsInGuide());
    // The side of the tip depends on the row: row 6 gave 400, and row 5 gives -400.
    EXPECT_FLOAT_EQ(tap->TipY, -400);
    GuideData::Instance().totalClickSpecialCount = 1;
    EXPECT_FALSE(GuideMgr::CheckSpecialClickGuide(TileU::GetIndex(5, 3)));
}

// The list of cells open to presses is shared by all steps. If it survived a change of step, the
// board would accept presses on cells that the new step does not point at, so both ways of
// starting a step are tried: moving on and aiming a tap guide.
TEST_F(GuideMgrTest, ANewStepTakesNoPressOnTheCellsOfTheStepBefore) {
    const GuideVoPtr swap = Row(1, 1), next = Row(1, 2);
    const GuideVoPtr tap = Row(2, 1, GuideConfig::kTypeSpecialClick, 2, "", 2, "1_1000");
    Load({swap, next, tap});
    PlayLevel(1);
    GuideMgr::CheckGuide(GuideMgr::kLevelScene);
    // The step's window listed its cells when it came up.
    GuideMgr::guideTiles() = {TileU::GetIndex(7, 4), TileU::GetIndex(7, 5)};
    GuideMgr::OnGuideStepFinish(swap);
    EXPECT_EQ(GuideMgr::currGuideVo(), next);
    EXPECT_TRUE(GuideMgr::guideTiles().empty()) << "the next step lists its own cells when it comes up";
    EXPECT_FALSE(GuideMgr::IsInTileInGuide(TileU::GetIndex(7, 4)));

    // Filled again so that the guide ends with cells still listed, and the tap guide of the next
    // level has something to clear.
    GuideMgr::guideTiles() = {TileU::GetIndex(7, 4), TileU::GetIndex(7, 5)};
    GuideMgr::OnGuideGroupFinish(next);
    PlayLevel(2);
    ASSERT_TRUE(GuideMgr::CheckSpecialClickGuide(TileU::GetIndex(3, 3)));
    EXPECT_EQ(GuideMgr::currGuideVo(), tap);
    EXPECT_TRUE(GuideMgr::guideTiles().empty()) << "the cells of a guide finished in an earlier level are gone";
    EXPECT_FALSE(GuideMgr::IsInTileInGuide(TileU::GetIndex(7, 5)));
}

// Target holds the swipe from its start to its end, while ParameterValue has the smaller row or
// column first in both cases. For cells 3_4 and 3_5 the swipe runs from column 5 to column 4, with
// arrow direction 3 for left.
TEST_F(GuideMgrTest, TheSwapGuideSwipesTowardTheLeftOrDown) {
    const GuideVoPtr swap = Row(3, 1, GuideConfig::kTypeSpecialCombine, 2, "", 2, "2_1000");
    Load({swap});
    PlayLevel(3);
    GuideMgr::CheckGuide(GuideMgr::kLevelScene);
    GuideMgr::CheckSpecialCombineGuide(TileU::GetIndex(3, 4), TileU::GetIndex(3, 5));
    EXPECT_EQ(swap->Target, "3_5,3_4");
    EXPECT_EQ(swap->ParameterValue, "3_4,3_5");
    EXPECT_EQ(swap->ArrowDirect, 3);
    EXPECT_EQ(swap->ArrowType, 2);
    EXPECT_TRUE(GuideMgr::IsInCombineSpecialGuide());
    EXPECT_TRUE(GuideMgr::IsInSwapTileGuide());
    EXPECT_FALSE(GuideMgr::IsHaveCombineSpecialElementsGuide()) << "already on screen";

    GuideMgr::CheckGuide(GuideMgr::kLevelScene);
    // The cells are passed with the lower one first, yet the swipe still runs down from row 3 to
    // row 4, with arrow direction 1. The order of the arguments does not matter here.
    GuideMgr::CheckSpecialCombineGuide(TileU::GetIndex(4, 2), TileU::GetIndex(3, 2));
    EXPECT_EQ(swap->Target, "3_2,4_2");
    EXPECT_EQ(swap->ParameterValue, "3_2,4_2");
    EXPECT_EQ(swap->ArrowDirect, 1);
}

TEST_F(GuideMgrTest, AnActivityGuideStartsOnlyInItsSceneAndNeverWithoutARow) {
    // The battle pass's module number keys the guide and is its level too.
    const GuideVoPtr pass = Row(9, 1, GuideConfig::kTypeActivity, 1, "", 1, "107");
    Load({pass});
    // Meets the row's level condition from the start, so the scene is all that differs between the
    // two questions below.
    PlayerData::Instance().SetMaxUnlockLevelId(107);
    GuideMgr::CheckGuide(GuideMgr::kLevelScene);
    EXPECT_FALSE(GuideMgr::IsHaveShowActiviyGuide(107)) << "a main-screen guide while a level runs";
    GuideMgr::CheckGuide(GuideMgr::kMainScene);
    EXPECT_TRUE(GuideMgr::IsHaveShowActiviyGuide(107));
    // No row carries 105, so both the question and the request to show must answer false and leave
    // the manager as it was. A null row is refused in the same way.
    EXPECT_FALSE(GuideMgr::IsHaveShowActiviyGuide(105));
    EXPECT_FALSE(GuideMgr::ShowActiviyGuide(105));
    EXPECT_FALSE(GuideMgr::ShowSpecialGuideAlert(nullptr));
    EXPECT_TRUE(GuideMgr::ShowActiviyGuide(107));
    EXPECT_EQ(GuideMgr::currGuideVo(), pass);
}

}  // namespace
}  // namespace vr
