#include "app/GameMgr.h"
#include "app/tables/ExcelFiles.h"
#include "board/level/LevelConfig.h"
#include "core/ObserverMgr.h"
#include "editor/LEMgr.h"
#include "editor/panels/EntranceDefaultConfigU.h"
#include "editor/panels/dialogs/EntranceChanceDialogs.h"
#include "elements/DropConfigs.h"
#include "engine/assets/Templates.h"
#include "engine/scene/World.h"
#include "support/TestApp.h"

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

}  // namespace
}  // namespace vr
