/*
 * Checks the dress-up chapters on small hand-written tables: how a row turns into steps, which
 * steps are offered, what they cost, and what stays after a restart or a change of chapter. Row
 * writes the text of one chapter and LoadTable has it parsed and the chapters rebuilt; the fixture
 * does this for nine chapters and puts the player in the first. The tests then act through
 * DressLogic and read the outcome from DressData and PlayerData, which are shared singletons. The
 * table has to be loaded before a step is looked up or finished.
 */
#include "app/SaveFixture.h"

#include "app/items/ItemData.h"
#include "app/player/PlayerData.h"
#include "app/save/DataMgr.h"
#include "app/save/ServerData.h"
#include "app/tables/MetaTables.h"
#include "meta/dress/DressConfig.h"
#include "meta/dress/DressData.h"
#include "meta/dress/DressLogic.h"
#include "support/TestLog.h"

#include <limits>
#include <string>
#include <vector>

namespace vr {
namespace {

// A chapter row of the design table as the game reads it: the fixed columns, then up to fifteen step cells.
std::string Row(int32_t id, std::string_view unlock, std::string_view cost, std::vector<std::string> steps,
                std::string_view special = "", std::string_view dialog = "", std::string_view origin = "202001_203001",
                std::string_view reward = "2_100") {
    // The columns do not follow the order of the parameters: the origin outfits come second, the
    // reward last before the steps. Row(1, "1", "1", {"201001"}) starts
    // "1^202001_203001^1^1^^^2_100^201001" and ends in fourteen empty cells.
    std::string row = fmt::format("{}^{}^{}^{}^{}^{}^{}", id, origin, unlock, cost, special, dialog, reward);
    // Pads the list to the fifteen step cells of a row; a longer list would lose its tail.
    steps.resize(15);
    for (const std::string& step : steps) row += "^" + step;
    return row;
}

void LoadTable(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) text += row + "\n";
    DressStepExcel::Instance().Read(std::string_view(text));
    // Read only takes in the rows. Without the reload DressConfig would go on serving the chapters
    // it built from the table before.
    DressConfig::ReloadConfig();
}

class DressTest : public test::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        PlayerData::Instance().SetDressChapterId(1);
    }
    // Chapters 1 to 8: a face task, a choice of three hairs and a dress in two unlock groups; 9 is shorter.
    void Load() override {
        GameDataFixture::Load();
        std::vector<std::string> rows;
        // Later sums rest on these rows. Steps 1 and 2 form unlock group 1 and step 3 forms group
        // 2; a chapter costs 3 + 2 + 4 = 9 stars, and chapter 9 costs 1 + 1 = 2.
        for (int32_t id = 1; id <= 8; ++id)
            rows.push_back(Row(id, "1_1_2", "3_2_4", {"101001", "201001-201002-201003", "204001"}));
        rows.push_back(Row(9, "1_2", "1_1", {"201004", "199001"}));
        LoadTable(rows);
    }
    DressData& Data() { return DressData::Instance(); }
    PlayerData& Player() { return PlayerData::Instance(); }
    // Looks in the chapter the player is in now, so the same id means another step once the
    // chapter id changes.
    DressStepPtr Step(int32_t stepId) { return DressConfig::CurrentChapter()->GetStepConfig(stepId); }
};

TEST(DressTableTest, ReadsStepsChoicesOffersAndLines) {
    // The per-step columns are split at the underscore. In "0_2-300_0" only the second step has an
    // offer, choice 2 for 300; in "0__4100103" both the 0 and the empty part mean no line.
    LoadTable({Row(1, "1_1_2", "1_2_3", {"201001-201002-201003", "201004", "199001"}, "0_2-300_0", "0__4100103"),
               Row(2, "1_2_3", "", {"", "202001", "", "203001"}), Row(3, "1_1", "", {"201001-201002", "201003"})});
    DressConfig& config = DressConfig::Instance();
    auto one = config.GetChapterConfig(1);
    ASSERT_EQ(one->stepConfigList.size(), 3u);
    struct Expected {
        int32_t unlock, cost;
        std::vector<int32_t> outfits;
        bool choice;
        int32_t specialNo, specialCost;
        std::string text;
    };
    const Expected expected[] = {{1, 1, {201001, 201002, 201003}, true, 0, 0, ""},
                                 {1, 2, {201004}, false, 2, 300, ""},
                                 {2, 3, {199001}, false, 0, 0, "4100103"}};
    for (size_t i = 0; i < 3; ++i) {
        const DressStepConfig& step = *one->stepConfigList[i];
        SCOPED_TRACE(i);
        // Step ids are not in the table: they are counted from 1 in the order of the steps.
        EXPECT_EQ(step.stepId, static_cast<int32_t>(i) + 1);
        EXPECT_EQ(step.unlockOrderId, expected[i].unlock);
        EXPECT_EQ(step.costStarCount, expected[i].cost);
        EXPECT_EQ(step.dressIdList, expected[i].outfits);
        EXPECT_EQ(step.IsNeedSelectBtn(), expected[i].choice);
        EXPECT_EQ(step.specialOptNo, expected[i].specialNo);
        EXPECT_EQ(step.specialOptCost, expected[i].specialCost);
        EXPECT_EQ(step.textId, expected[i].text);
        // Compares addresses and not contents, so a change made through one is seen through the
        // other.
        EXPECT_EQ(one->GetStepConfig(step.stepId).get(), &step) << "the list and the map share one step";
    }
    EXPECT_EQ(one->GetStepIdList_ByUnlockOrder(1), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(one->originDressIdList, (std::vector<int32_t>{202001, 203001}));
    EXPECT_EQ(one->rewardStr, "2_100");

    // An empty first cell keeps its place, later empty cells are left out and the steps after them move up.
    auto two = config.GetChapterConfig(2);
    // Of the cells "", "202001", "" and "203001" three steps remain. The first holds outfit 0, and
    // the empty third cell, like the padding at the end, makes no step.
    ASSERT_EQ(two->stepConfigList.size(), 3u);
    EXPECT_EQ(two->stepConfigList[0]->dressIdList, std::vector<int32_t>{0});
    EXPECT_EQ(two->stepConfigList[1]->dressIdList, std::vector<int32_t>{202001});
    EXPECT_EQ(two->stepConfigList[2]->dressIdList, std::vector<int32_t>{203001});
    // Two outfits are neither one nor a choice of three: no outfit, and the choice window would be asked for.
    auto three = config.GetChapterConfig(3);
    EXPECT_TRUE(three->stepConfigList[0]->dressIdList.empty());
    EXPECT_TRUE(three->stepConfigList[0]->IsNeedSelectBtn());
}

TEST(DressTableTest, AChapterTheTableLacksIsRefusedAndLogged) {
    LoadTable({Row(1, "1", "1", {"201001"})});
    test::ExpectLoggedErrors({"Id:7 (DressStepExcel)"});
    EXPECT_EQ(DressConfig::Instance().GetChapterConfig(7), nullptr);
}

TEST_F(DressTest, OlderChoicesMoveToIndexesOnce) {
    // Older saves kept the outfit's id; now its place among the step's choices is kept. 201002 is
    // the second of three, so step 2 gets index 1, and an outfit that cannot be found gets 0.
    Data().selectedDressItemIdDic.Set(2, 201002);
    Data().selectedDressItemIdDic.Set(12, 201009);  // a step the chapter does not have
    Data().RefreshData(kStart);
    EXPECT_TRUE(Data().selectedDressItemIdDic.Empty());
    EXPECT_EQ(*Data().selectedDressIndexDic.Find(2), 1);
    EXPECT_EQ(*Data().selectedDressIndexDic.Find(12), 0);
    // The first pass emptied the older record, so a second one has nothing to move and the two
    // entries stay as they are.
    Data().RefreshData(kStart);
    EXPECT_EQ(Data().selectedDressIndexDic.Size(), 2u);
}

TEST_F(DressTest, AFinishedStepTheChapterLacksIsToldWithTheSavedBlock) {
    test::ExpectLoggedErrors(
        {"dress chapter 1 has no step 14, though the record has it finished (Data block K_DressData)"});
    // Index 1 of step 2 is outfit 201002. Step 14 is logged and passed over, so one bad entry does
    // not cost her the other outfits.
    Data().selectedDressIndexDic.Set(2, 1);
    Data().selectedDressIndexDic.Set(14, 0);
    DressLogic::Instance().RefreshFinishedDressIdList();
    EXPECT_EQ(*DressLogic::Instance().finishedDressIdList, (std::vector<int32_t>{201002}));
}

TEST_F(DressTest, TasksAreOfferedByUnlockGroupUntilTheChapterIsDone) {
    EXPECT_EQ(Data().GetMaxUnlockOrderId(), 1);
    EXPECT_EQ(DressLogic::GetShowingStepIdList(), (std::vector<int32_t>{1, 2}));
    // The cheaper of the two open steps, which cost 3 and 2 stars.
    EXPECT_EQ(DressLogic::GetShowingStepMinStarCount(), 2);
    // Step 1 of the same group is still open, so finishing step 2 does not yet bring up group 2.
    DressLogic::FinishDressStep(2, 1);
    EXPECT_EQ(DressLogic::GetShowingStepIdList(), std::vector<int32_t>{1});
    DressLogic::FinishDressStep(1, 0);
    EXPECT_EQ(DressLogic::GetShowingStepIdList(), std::vector<int32_t>{3});
    // Two of three steps are done, counted by steps and not by stars; the 4 below is the price of
    // the one that is left.
    EXPECT_FLOAT_EQ(DressLogic::GetProgressValue(), 2.0f / 3.0f);
    EXPECT_EQ(DressLogic::GetFinishRemainDressStarCount(), 4);
    DressLogic::FinishDressStep(3, 0);
    EXPECT_TRUE(DressLogic::GetShowingStepIdList().empty());
    EXPECT_TRUE(DressLogic::isDressFinishAll());
    // With nothing on offer there is no smallest price, so a fixed value stands in for it; callers
    // have to know it from a real count.
    EXPECT_EQ(DressLogic::GetShowingStepMinStarCount(), DressLogic::kNoTaskStars);
    // She wears what was chosen, in the order chosen.
    EXPECT_EQ(*DressLogic::Instance().finishedDressIdList, (std::vector<int32_t>{201002, 101001, 204001}));
}

TEST_F(DressTest, AGapInTheUnlockOrderLeavesNothingOfferedAndTheChapterOpen) {
    // The groups are 1 and 3. After group 1 the search goes on to group 2, which is empty, so the
    // second step is never offered although it still counts as undone.
    LoadTable({Row(1, "1_3", "1_1", {"201001", "202001"})});
    DressLogic::FinishDressStep(1, 0);
    EXPECT_TRUE(DressLogic::GetShowingStepIdList().empty());
    EXPECT_FALSE(DressLogic::isDressFinishAll());
}

// A step is paid once: recording it again, or recording a step the chapter does not have, takes nothing.
TEST_F(DressTest, OnlyANewlyRecordedStepIsPaidFor) {
    // Step 3 costs 4 stars, so 10 become 6 and stay 6: the second call finds the step recorded,
    // returns false and takes nothing.
    Player().SetStarCount(10);
    EXPECT_TRUE(DressLogic::FinishAndPayDressStep(*Step(3), 0));
    EXPECT_FALSE(DressLogic::FinishAndPayDressStep(*Step(3), 0));
    EXPECT_FALSE(DressLogic::FinishDressStep(3, 2));
    EXPECT_EQ(Player().StarCount(), 6);
    EXPECT_EQ(*Data().selectedDressIndexDic.Find(3), 0) << "the first choice stays";
    EXPECT_EQ(Data().finishedStepIdList, std::vector<int32_t>{3});

    // An unknown step is refused before anything is written, so the list still holds step 3 alone.
    test::ExpectLoggedErrors({"no step 14"});
    EXPECT_FALSE(DressLogic::FinishDressStep(14, 0));
    EXPECT_EQ(Data().finishedStepIdList, std::vector<int32_t>{3});
}

// A task the stars cannot pay for stays open and takes nothing.
TEST_F(DressTest, ATaskTheStarsCannotPayForStaysOpen) {
    test::ExpectLoggedErrors({"dress step 1 costs 3 stars"});
    Player().SetStarCount(2);
    // The stars are checked before the step is recorded, so a refusal leaves neither a debt nor a
    // finished step.
    EXPECT_FALSE(DressLogic::FinishAndPayDressStep(*Step(1), 0));
    EXPECT_EQ(Player().StarCount(), 2);
    EXPECT_TRUE(Data().finishedStepIdList.empty());
}

// A face task that costs three stars: paid, recorded, and both still so after the game is killed and started again.
TEST_F(DressTest, APaidFaceTaskSurvivesARestart) {
    Player().SetStarCount(5);
    ASSERT_TRUE(DressLogic::FinishAndPayDressStep(*Step(1), 0));
    Reload();
    // Step 1 took 3 of the 5 stars. Step 2 is the only one still open in group 1, so it alone is
    // offered after the restart.
    EXPECT_EQ(Player().StarCount(), 2);
    EXPECT_EQ(Data().finishedStepIdList, std::vector<int32_t>{1});
    EXPECT_EQ(*Data().selectedDressIndexDic.Find(1), 0);
    EXPECT_EQ(DressLogic::GetShowingStepIdList(), std::vector<int32_t>{2});
}

TEST_F(DressTest, TheNextChapterStartsEmptyAndTheGuideRemindsOnlyUpToChapterFour) {
    struct Case {
        int32_t from;
        int32_t chapterAfter;
        DressGuideStep guideAfter;
    };
    // Going from 3 to 4 moves the guide on to Step8, while from 4 to 5 it stays put. Chapter 9 is
    // the last: the id does not change, and the finished step is kept because no new chapter
    // begins.
    for (const Case& c :
         {Case{3, 4, DressGuideStep::Step8}, Case{4, 5, DressGuideStep::Step2}, Case{9, 9, DressGuideStep::Step2}}) {
        SCOPED_TRACE(c.from);
        Player().SetDressChapterId(c.from);
        Data().guideStep = DressGuideStep::Step2;
        DressLogic::FinishDressStep(1, 0);
        DressLogic::UnlockNextChapter(true);
        EXPECT_EQ(Player().DressChapterId(), c.chapterAfter);
        EXPECT_EQ(Data().guideStep, c.guideAfter);
        EXPECT_EQ(Data().finishedStepIdList.empty(), c.from != 9);
        // Cleared by hand, because a turn that opens no new chapter leaves its step behind.
        Data().finishedStepIdList.clear();
        Data().selectedDressIndexDic.Clear();
    }
}

TEST_F(DressTest, StarTotalsCountWholeChaptersAndAreFixedForTheRun) {
    Player().SetDressChapterId(3);
    DressLogic::FinishDressStep(1, 0);
    DressLogic::FinishDressStep(3, 0);
    // Chapters 1 and 2 count in full with 9 stars each, the current one only with its finished
    // steps 1 and 3, which makes 25.
    EXPECT_EQ(DressLogic::GetCostStarCount(), 9 + 9 + 3 + 4);
    EXPECT_EQ(DressLogic::GetFinishChapterCostTotalStar(0), 0);

    DressLogic& logic = DressLogic::Instance();
    logic.RefreshLogic(0);
    EXPECT_FALSE(logic.hadInit) << "a time of 0 changes nothing";
    logic.RefreshLogic(kStart);
    // Running totals by chapter, with the current one counted whole although it is not finished.
    EXPECT_EQ(logic.finishChapterCostTotalStarList, (std::vector<int32_t>{9, 18, 27}));
    DressLogic::UnlockNextChapter(true);
    // The player is in chapter 4 now, but the list is built only once in a run, so no fourth total
    // of 36 is added.
    logic.RefreshLogic(kStart);
    EXPECT_EQ(logic.finishChapterCostTotalStarList, (std::vector<int32_t>{9, 18, 27}));
}

TEST_F(DressTest, AChapterFarPastTheTableGivesTheTotalsUpToItsEndOnce) {
    // A damaged save's chapter id: the totals stop one past the table's nine chapters.
    Player().SetDressChapterId(std::numeric_limits<int32_t>::max());
    DressLogic& logic = DressLogic::Instance();
    logic.RefreshLogic(kStart);
    // Nine totals for the chapters there are, ending at 8 * 9 + 2 = 74, and one for the first
    // chapter that is lacking. That one adds nothing, so the last two are equal, and the list does
    // not grow with the huge id.
    ASSERT_EQ(logic.finishChapterCostTotalStarList.size(), 10u);
    EXPECT_EQ(logic.finishChapterCostTotalStarList[8], logic.finishChapterCostTotalStarList[9]);
}

}  // namespace
}  // namespace vr
