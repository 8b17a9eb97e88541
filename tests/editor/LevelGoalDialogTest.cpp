#include "board/level/LevelConfig.h"
#include "core/ObserverMgr.h"
#include "editor/EditorScene.h"
#include "editor/LEMgr.h"
#include "editor/panels/LevelGoalConfigU.h"
#include "editor/panels/dialogs/LevelGoalConfigPanel.h"

namespace vr {
namespace {

struct LevelGoalDialogTest : EditorScene {
    LEMgr* editor_ = nullptr;
    LevelGoalConfigPanel* dialog_ = nullptr;

    LevelGoalDialogTest() {
        editor_ = &Open(4401);
        app_.Frames(2);
        Node* node = app_.GetEngine().GetWorld().SceneRoot().FindDeep("LevelGoalConfigPanel");
        EXPECT_NE(node, nullptr);
        dialog_ = node ? node->Get<LevelGoalConfigPanel>() : nullptr;
    }
    LevelConfig& Level() { return *editor_->levelConfig; }
    void OpenDialog() {
        ObserverMgr::Notify_WithArray("打开关卡目标配置面板");
        app_.Frames(1);
    }
    void Back() {
        dialog_->backBtn->Click();
        app_.Frames(1);
    }
    Node& Child(std::string_view path) {
        Node* node = dialog_->GetNode().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
    std::vector<std::shared_ptr<LevelTarget>>& Goals() { return Level().levelTargetConfig->levelTargetList; }
};

// A level without colour weights gains all five at the usual weight; a colour switched on and given 0 shows off
// next time and keeps its 0; a colour switched off takes no weight.
TEST_F(LevelGoalDialogTest, BaseColoursAndTheirWeights) {
    Level().colorWeightDic.Clear();
    OpenDialog();
    ASSERT_EQ(Level().colorWeightDic.Size(), 5u);
    for (const auto& [colour, weight] : Level().colorWeightDic) EXPECT_EQ(weight, -1) << colour;
    for (const Ref<Toggle>& toggle : dialog_->baseColorToggleList) EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(dialog_->baseColorInputFieldList[0]->Text(), "");

    dialog_->baseColorInputFieldList[1]->SetText("0");
    EXPECT_EQ(*Level().colorWeightDic.Find(2), 0);
    dialog_->baseColorInputFieldList[2]->SetText("40");
    dialog_->baseColorToggleList[4]->SetIsOn(false);
    EXPECT_FALSE(Level().colorWeightDic.Contains(5));
    dialog_->baseColorInputFieldList[4]->SetText("30");
    EXPECT_FALSE(Level().colorWeightDic.Contains(5));
    dialog_->baseColorInputFieldList[2]->SetText("");
    EXPECT_EQ(*Level().colorWeightDic.Find(3), -1);
    dialog_->baseColorInputFieldList[2]->SetText("40");
    Back();

    OpenDialog();
    EXPECT_FALSE(dialog_->baseColorToggleList[1]->IsOn());
    EXPECT_EQ(*Level().colorWeightDic.Find(2), 0);
    EXPECT_EQ(dialog_->baseColorInputFieldList[2]->Text(), "40");
    EXPECT_FALSE(dialog_->baseColorToggleList[4]->IsOn());
    dialog_->baseColorToggleList[4]->SetIsOn(true);
    EXPECT_EQ(*Level().colorWeightDic.Find(5), -1);
}

// Each goal row edits its own goal; a row past the list's end fills the list up with empty goals so that the goal
// lands in that row's place. Clear counts the board's blankets and hides its kind until the dialog opens again.
TEST_F(LevelGoalDialogTest, GoalRowsEditTheirOwnGoals) {
    Goals().clear();
    OpenDialog();
    EXPECT_EQ(dialog_->goalTypeDropdownList[0]->Value(), 0);
    dialog_->goalTypeDropdownList[2]->SetValue(1);
    ASSERT_EQ(Goals().size(), 3u);
    EXPECT_EQ(Goals()[0]->targetType, LevelTargetType::None);
    EXPECT_EQ(Goals()[2]->collectType, LevelCollectType::JewelRed);
    EXPECT_EQ(dialog_->elementCollectNumInputFieldList[2]->Text(), "1");
    dialog_->elementCollectNumInputFieldList[2]->SetText("20");
    EXPECT_EQ(Goals()[2]->collectCount, 20);
    dialog_->elementCollectNumInputFieldList[3]->SetText("abc");
    ASSERT_EQ(Goals().size(), 4u);
    EXPECT_EQ(Goals()[3]->collectCount, 0);

    // The kind comes from the picker, on the row type's section.
    dialog_->collectTypeSelectBtnList[2]->Click();
    Node& picker = Child("CollectPicker");
    EXPECT_TRUE(picker.ActiveSelf());
    EXPECT_TRUE(picker.Find("Panel/Collect")->ActiveSelf());
    EXPECT_EQ(picker.Find("Panel/Collect")->ChildCount(), 54u);
    picker.Find("Panel/Collect/JewelGreen")->Get<Button>()->Click();
    EXPECT_FALSE(picker.ActiveSelf());
    EXPECT_EQ(Goals()[2]->collectType, LevelCollectType::JewelGreen);

    dialog_->goalTypeDropdownList[0]->SetValue(2);
    EXPECT_EQ(Goals()[0]->targetType, LevelTargetType::Clear);
    EXPECT_EQ(Goals()[0]->collectType, LevelCollectType::Blanket);
    EXPECT_EQ(Goals()[0]->collectCount, 0);
    EXPECT_FALSE(dialog_->collectTypeSelectBtnList[0]->GetNode().ActiveSelf());
    Back();
    OpenDialog();
    EXPECT_TRUE(dialog_->collectTypeSelectBtnList[0]->GetNode().ActiveSelf());
    EXPECT_FALSE(dialog_->elementCollectNumInputFieldList[0]->GetNode().ActiveSelf());
    dialog_->collectTypeSelectBtnList[0]->Click();
    EXPECT_TRUE(picker.Find("Panel/Clear")->ActiveSelf());
    EXPECT_FALSE(picker.Find("Panel/Collect")->ActiveSelf());
    picker.Find("Panel/Clear/Glass")->Get<Button>()->Click();
    EXPECT_EQ(Goals()[0]->collectType, LevelCollectType::Blanket);
    EXPECT_EQ(Goals()[2]->collectCount, 20);
}

// The presets leave one goal however often they are pressed; a reset starts a new level, which back gives the goals
// the dialog shows.
TEST_F(LevelGoalDialogTest, PresetsAndReset) {
    OpenDialog();
    dialog_->oneStepFailBtn->Click();
    dialog_->oneStepFailBtn->Click();
    ASSERT_EQ(Goals().size(), 1u);
    EXPECT_EQ(Goals()[0]->targetType, LevelTargetType::Spread);
    EXPECT_EQ(Goals()[0]->collectType, LevelCollectType::Carpet);
    EXPECT_EQ(Level().stepLimit, 1);
    EXPECT_EQ(dialog_->StepNum->Text(), "1");
    EXPECT_EQ(dialog_->goalTypeDropdownList[0]->Value(), 3);
    EXPECT_EQ(dialog_->goalTypeDropdownList[1]->Value(), 0);
    dialog_->oneStepPassBtn->Click();
    ASSERT_EQ(Goals().size(), 1u);
    EXPECT_EQ(Goals()[0]->collectType, LevelCollectType::JewelRed);
    EXPECT_EQ(Level().stepLimit, 30);

    const LevelConfig* before = editor_->levelConfig.get();
    dialog_->resetLevelConfigBtn->Click();
    ASSERT_NE(editor_->levelConfig.get(), before);
    EXPECT_EQ(editor_->editMapRow, 11);
    EXPECT_EQ(Goals()[0]->collectCount, 99);
    Back();
    ASSERT_EQ(Goals().size(), 1u);
    EXPECT_EQ(Goals()[0]->collectType, LevelCollectType::JewelRed);
    EXPECT_EQ(Goals()[0]->collectCount, 1);
    EXPECT_TRUE(editor_->mainPanel->ActiveSelf());
}

// Moves, the start boosters' move, the difficulty and the free prop go into the level; opening and closing changes
// nothing.
TEST_F(LevelGoalDialogTest, LevelSettingsAndTheFreeProp) {
    Level().levelDifficultyType = LevelDifficultyType::SuperHard;
    Level().freePropId = -1;
    const auto goals = Goals();
    OpenDialog();
    Back();
    EXPECT_EQ(Goals(), goals);
    EXPECT_EQ(Level().levelDifficultyType, LevelDifficultyType::SuperHard);
    OpenDialog();
    EXPECT_EQ(dialog_->levelTypeDropdown->Value(), 2);
    EXPECT_TRUE(dialog_->freePropNone->ActiveSelf());
    dialog_->StepNum->SetText("25");
    dialog_->UseStartPropsRoundNum->SetText("3");
    dialog_->levelTypeDropdown->SetValue(1);
    EXPECT_EQ(Level().stepLimit, 25);
    EXPECT_EQ(Level().useStartPropsRoundNumber, 3);
    EXPECT_EQ(Level().levelDifficultyType, LevelDifficultyType::Hard);

    dialog_->freePropBtn->Click();
    Node& props = Child("FreePropPicker");
    ASSERT_TRUE(props.ActiveSelf());
    std::vector<std::string> names;
    for (const auto& entry : props.Find("Panel/Props")->Children())
        if (entry->ActiveSelf()) names.push_back(entry->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"None", "11", "12", "13", "14"}));
    props.Find("Panel/Props/11")->Get<Button>()->Click();
    EXPECT_EQ(Level().freePropId, 11);
    EXPECT_FALSE(dialog_->freePropNone->ActiveSelf());
    EXPECT_FALSE(props.ActiveSelf());
    dialog_->freePropBtn->Click();
    props.Find("Panel/Props/None")->Get<Button>()->Click();
    EXPECT_EQ(Level().freePropId, -1);
    EXPECT_TRUE(dialog_->freePropNone->ActiveSelf());
}

// The big-board page is never offered; raised by hand, it stands in for the goal dialog and goes back to it with the
// level's goals as they were.
TEST_F(LevelGoalDialogTest, TheBigBoardPageGoesBackToTheGoalDialog) {
    OpenDialog();
    EXPECT_FALSE(dialog_->bigChessBoardBtn->GetNode().ActiveSelf());
    const auto goals = Goals();
    ObserverMgr::Notify_WithArray("打开大棋盘关卡目标配置面板");
    Node* page = app_.GetEngine().GetWorld().SceneRoot().FindDeep("BigChessBoardLevelGoalConfigPanel");
    ASSERT_NE(page, nullptr);
    app_.Frames(1);
    EXPECT_TRUE(page->ActiveSelf());
    EXPECT_FALSE(dialog_->GetNode().ActiveSelf());
    page->Find("Frame/backBtn")->Get<Button>()->Click();
    app_.Frames(1);
    EXPECT_FALSE(page->ActiveSelf());
    EXPECT_TRUE(dialog_->GetNode().ActiveSelf());
    EXPECT_FALSE(editor_->mainPanel->ActiveSelf());
    EXPECT_EQ(Goals(), goals);
}

// The pickers' lists: 53 kinds with the yellow jewel four times, and no prop before the four boosters.
TEST(LevelGoalConfigU, OfferedLists) {
    const auto kinds = LevelGoalConfigU::GetAllLevelCollectTypeList();
    ASSERT_EQ(kinds.size(), 53u);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), LevelCollectType::JewelYellow), 4);
    EXPECT_EQ(kinds[6], LevelCollectType::Blanket);
    EXPECT_EQ(kinds.back(), LevelCollectType::CloudSpawn);
    EXPECT_EQ(LevelGoalConfigU::GetAllLevelFreePropIdList(), (std::vector<int>{-1, 11, 12, 13, 14}));
}

}  // namespace
}  // namespace vr
