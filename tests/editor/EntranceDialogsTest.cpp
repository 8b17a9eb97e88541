#include "app/GameMgr.h"
#include "app/tables/ExcelFiles.h"
#include "board/level/LevelConfig.h"
#include "core/ObserverMgr.h"
#include "editor/LEMgr.h"
#include "editor/panels/EntranceDefaultConfigU.h"
#include "editor/panels/dialogs/EntranceChanceDialogs.h"
#include "editor/panels/dialogs/PresetEntranceDialog.h"
#include "elements/DropConfigs.h"
#include "engine/assets/Templates.h"
#include "engine/scene/World.h"
#include "support/TestApp.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

struct EntranceDialogsTest : ::testing::Test {
    test::TestApp app_;
    LEMgr* editor_ = nullptr;

    EntranceDialogsTest() {
        bool loaded = false;
        ExcelFiles::LoadAll(OwnedCallback<>([&loaded] { loaded = true; }));
        EXPECT_TRUE(app_.FramesUntil([&loaded] { return loaded; }));
        GameMgr::SetLastSelectLevelId(4401);
        app_.GetEngine().GetTemplates().InstantiateNow("scenes/LevelEditScene",
                                                       &app_.GetEngine().GetWorld().SceneRoot());
        EXPECT_TRUE(app_.FramesUntil([] { return LEMgr::Instance() && LEMgr::Instance()->levelConfig; }));
        app_.Frames(2);
        editor_ = LEMgr::Instance();
    }
    Node& Find(std::string_view name) {
        Node* node = app_.GetEngine().GetWorld().SceneRoot().FindDeep(name);
        EXPECT_NE(node, nullptr) << name;
        return *node;
    }
    TextInput& WeightOf(std::string_view dialog, std::string_view row) {
        Node* found = Find(dialog).Find(std::string("Frame/Scroll/Viewport/Content/") + std::string(row) + "/Weight");
        EXPECT_NE(found, nullptr) << row;
        return *found->Get<TextInput>();
    }
};

// The level-wide dialog on an empty list offers every special and kind at weight 0, in offer order, and a typed
// weight lands in its choice; the back button goes back to the palette.
TEST_F(EntranceDialogsTest, AnEmptyListGetsEveryChoiceAtNoWeight) {
    auto& list = editor_->levelConfig->entranceCommonChanceConfigList;
    list.clear();
    ObserverMgr::Notify_WithArray("打开入口概率配置面板");
    app_.Frames(1);
    EXPECT_TRUE(Find("EntranceChanceConfigPanel").ActiveSelf());
    EXPECT_FALSE(editor_->mainPanel->ActiveSelf());
    ASSERT_EQ(list.size(), 51u);
    EXPECT_EQ(list[0].specialType, SpecialElementType::SpecialRow);
    EXPECT_EQ(list[4].specialType, SpecialElementType::SpecialColor);
    EXPECT_EQ(list[5].flexType, FlexElementType::Jewel_Random);
    EXPECT_EQ(list[50].flexType, FlexElementType::CloudSpawn);
    for (const auto& choice : list) EXPECT_EQ(choice.weights, 0);
    WeightOf("EntranceChanceConfigPanel", "SpecialBomb").SetText("25");
    EXPECT_EQ(list[2].weights, 25);
    WeightOf("EntranceChanceConfigPanel", "Coin").SetText("x");
    EXPECT_EQ(list[49].weights, 0);
    Find("EntranceChanceConfigPanel").Find("Frame/backBtn")->Get<Button>()->Click();
    app_.Frames(1);
    EXPECT_FALSE(Find("EntranceChanceConfigPanel").ActiveSelf());
    EXPECT_TRUE(editor_->mainPanel->ActiveSelf());
}

// A group's list keeps what it holds where it stands, a choice of neither kind included; only what is missing is
// added after it. Opened again on another group, the rows edit that group's list.
TEST_F(EntranceDialogsTest, AListKeepsItsChoicesAndGainsTheMissingOnes) {
    auto group = std::make_shared<EntranceCustomChanceConfig>();
    group->entranceConfigList = {{FlexElementType::Jewel_Red, SpecialElementType::None, 30},
                                 {FlexElementType::None, SpecialElementType::None, 7}};
    ObserverMgr::Notify_WithArray("打开自定义入口配置面板", group);
    const auto& list = group->entranceConfigList;
    ASSERT_EQ(list.size(), 52u);
    EXPECT_EQ(list[0], (EntranceGenConfig{FlexElementType::Jewel_Red, SpecialElementType::None, 30}));
    EXPECT_EQ(list[1].weights, 7);
    EXPECT_EQ(list[2].specialType, SpecialElementType::SpecialRow);
    EXPECT_EQ(WeightOf("CustomEntranceConfigPanel", "Jewel_Red").Text(), "30");

    auto other = std::make_shared<EntranceCustomChanceConfig>();
    ObserverMgr::Notify_WithArray("关闭自定义入口配置面板");
    ObserverMgr::Notify_WithArray("打开自定义入口配置面板", other);
    EXPECT_EQ(WeightOf("CustomEntranceConfigPanel", "Jewel_Red").Text(), "0");
    WeightOf("CustomEntranceConfigPanel", "Jewel_Red").SetText("12");
    EXPECT_EQ(group->entranceConfigList[0].weights, 30);
    const auto red = std::find_if(other->entranceConfigList.begin(), other->entranceConfigList.end(),
                                  [](const auto& c) { return c.flexType == FlexElementType::Jewel_Red; });
    ASSERT_NE(red, other->entranceConfigList.end());
    EXPECT_EQ(red->weights, 12);
}

// The snow's list offers its ice cream between the specials and the kinds.
TEST_F(EntranceDialogsTest, TheSnowListOffersItsIceCreamFirst) {
    auto snow = std::make_shared<SnowConfig>();
    Node& dialog = Find("SnowConfigPanel");
    dialog.SetActive(true);
    app_.Frames(1);
    dialog.Get<SnowConfigPanel>()->Open(EventArgs{snow});
    ASSERT_EQ(snow->entranceConfigList.size(), 52u);
    EXPECT_EQ(snow->entranceConfigList[5].flexType, FlexElementType::SnowIceCream);
    EXPECT_EQ(snow->entranceConfigList[6].flexType, FlexElementType::Jewel_Random);
}

// Steps of no count get no row, and a row edits its own step: its count, its piece from the picker, its deletion.
TEST_F(EntranceDialogsTest, EachScriptedStepHasItsRow) {
    auto script = std::make_shared<EntranceCustomPresetConfig>();
    using F = FlexElementType;
    using S = SpecialElementType;
    script->presetElementConfigList = {{F::Jewel_Red, S::None, 3, SurroundType::None},
                                       {F::Jewel_Blue, S::None, 0, SurroundType::None},
                                       {F::None, S::SpecialBomb, 1, SurroundType::None}};
    ObserverMgr::Notify_WithArray("打开预设入口配置面板", script);
    auto* dialog = Find("PresetEntranceConfigPanel").Get<PresetEntranceConfigPanel>();
    ASSERT_TRUE(dialog);
    auto shownRows = [&] {
        std::vector<int> shown;
        for (const Ref<Node>& row : dialog->presetElementItemList)
            if (row && row->ActiveSelf()) shown.push_back(row->Get<PresetElementItem>()->itemIndex);
        return shown;
    };
    EXPECT_EQ(shownRows(), (std::vector<int>{0, 2}));
    auto* bomb = dialog->presetElementItemList[2]->Get<PresetElementItem>();
    bomb->elementCountInputField->SetText("4");
    EXPECT_EQ(script->presetElementConfigList[2].count, 4);
    EXPECT_EQ(script->presetElementConfigList[2].specialType, S::SpecialBomb);

    // The red jewel's row takes a special from the picker: the step holds the special and no kind.
    auto* red = dialog->presetElementItemList[0]->Get<PresetElementItem>();
    red->SelectFlexType();
    Node& picker = Find("Picker");
    EXPECT_TRUE(picker.ActiveSelf());
    picker.Find("Panel/Elements/SpecialColor")->Get<Button>()->Click();
    EXPECT_FALSE(picker.ActiveSelf());
    EXPECT_EQ(script->presetElementConfigList[0],
              (PresetElementConfig{F::None, S::SpecialColor, 3, SurroundType::None}));
    red->SelectFlexType();
    picker.Find("Panel/Ice/IceCube1")->Get<Button>()->Click();
    EXPECT_EQ(script->presetElementConfigList[0].surroundType, SurroundType::IceCube1);

    red->DeleteItem();
    ASSERT_EQ(script->presetElementConfigList.size(), 2u);
    EXPECT_EQ(shownRows(), (std::vector<int>{1}));
}

// The add button appends a red jewel once, up to 61 steps; deleting a step makes room again.
TEST_F(EntranceDialogsTest, AScriptHoldsSixtyOneStepsAtMost) {
    auto script = std::make_shared<EntranceCustomPresetConfig>();
    ObserverMgr::Notify_WithArray("打开预设入口配置面板", script);
    auto* dialog = Find("PresetEntranceConfigPanel").Get<PresetEntranceConfigPanel>();
    test::ExpectLoggedErrors({"超出限制"});
    for (int i = 0; i < 70; ++i) dialog->AddPresetElement();
    ASSERT_EQ(script->presetElementConfigList.size(), 61u);
    EXPECT_EQ(script->presetElementConfigList.back(),
              (PresetElementConfig{FlexElementType::Jewel_Red, SpecialElementType::None, 1, SurroundType::None}));
    dialog->presetElementItemList[5]->Get<PresetElementItem>()->DeleteItem();
    dialog->AddPresetElement();
    EXPECT_EQ(script->presetElementConfigList.size(), 61u);
    // A step of no count at the end holds no row but still counts as a step.
    script->presetElementConfigList.resize(3);
    script->presetElementConfigList[2].count = 0;
    dialog->UpdatePresetElementItemList();
    dialog->AddPresetElement();
    EXPECT_EQ(script->presetElementConfigList.size(), 4u);
}

}  // namespace
}  // namespace vr
