#include "board/level/LevelConfig.h"
#include "core/ObserverMgr.h"
#include "editor/EditorScene.h"
#include "editor/panels/dialogs/CountControlConfigPanel.h"

namespace vr {
namespace {

using F = FlexElementType;

struct CountControlDialogTest : EditorScene {
    LEMgr* editor_ = nullptr;
    CountControlConfigPanel* dialog_ = nullptr;

    CountControlDialogTest() {
        editor_ = &Open(4401);
        app_.Frames(2);
        Node* node = app_.GetEngine().GetWorld().SceneRoot().FindDeep("CountControlConfigPanel");
        EXPECT_NE(node, nullptr);
        dialog_ = node ? node->Get<CountControlConfigPanel>() : nullptr;
    }
    std::vector<CountControlConfig>& Groups() { return editor_->levelConfig->countControlConfigList; }
    void OpenDialog() {
        ObserverMgr::Notify_WithArray("打开数量控制配置面板");
        app_.Frames(1);
    }
    Toggle& ToggleOf(std::string_view kind) {
        Node* row = dialog_->toggleRoot->Find(kind);
        EXPECT_NE(row, nullptr) << kind;
        return *row->Get<CountControlEleConfigItem>()->toggleButton.Get();
    }
    // The value rows shown now, in order.
    std::vector<CountControlScrollContentItem*> ValueRows() {
        std::vector<CountControlScrollContentItem*> rows;
        for (const auto& child : dialog_->scrollViewContent->Children())
            if (child->ActiveSelf())
                if (auto* row = child->Get<CountControlScrollContentItem>()) rows.push_back(row);
        return rows;
    }
};

// A level without count control shows every toggle off; a toggle switched on adds a group of its kinds whose limits
// its row edits, and switched off again leaves the list as it was.
TEST_F(CountControlDialogTest, AToggleAddsAndRemovesItsGroup) {
    Groups().clear();
    OpenDialog();
    EXPECT_FALSE(editor_->mainPanel->ActiveSelf());
    EXPECT_FALSE(ToggleOf("Jewel_Red").IsOn());
    EXPECT_TRUE(ValueRows().empty());
    ToggleOf("Coin").SetIsOn(true);
    ToggleOf("RingBox1").SetIsOn(true);
    ASSERT_EQ(Groups().size(), 2u);
    EXPECT_EQ(Groups()[1], (CountControlConfig{F::RingBox1, 3, 0, 0, 0}));
    ASSERT_EQ(ValueRows().size(), 2u);
    ValueRows()[1]->input_MaxNum->SetText("2");
    ValueRows()[1]->input_Sum->SetText("9");
    ValueRows()[1]->input_LeastNum->SetText("x");
    EXPECT_EQ(Groups()[1], (CountControlConfig{F::RingBox1, 3, 9, 2, 0}));

    // Taking the first group out leaves the second row on its own group.
    ToggleOf("Coin").SetIsOn(false);
    app_.Frames(1);
    ASSERT_EQ(Groups().size(), 1u);
    ValueRows()[0]->input_MaxNum->SetText("4");
    EXPECT_EQ(Groups()[0].maxExistCount, 4);
    ToggleOf("RingBox1").SetIsOn(false);
    EXPECT_TRUE(Groups().empty());

    dialog_->btnBack->Click();
    app_.Frames(1);
    EXPECT_TRUE(editor_->mainPanel->ActiveSelf());
}

// Groups show on the toggle of their first kind whatever their size; two groups of one kind show two rows and the
// toggle takes out the first group and the row made last; a group with no toggle stays in the level unseen.
TEST_F(CountControlDialogTest, StoredGroupsShowOnTheirFirstKind) {
    Groups() = {{F::Jewel_Red, 3, 0, 2, 0}, {F::Jewel_Red, 5, 10, 0, 0}, {F::Jewel_Blue, 2, 1, 1, 1}};
    OpenDialog();
    EXPECT_TRUE(ToggleOf("Jewel_Red").IsOn());
    const auto rows = ValueRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->input_MaxNum->Text(), "2");
    EXPECT_EQ(rows[1]->input_Sum->Text(), "10");
    ToggleOf("Jewel_Red").SetIsOn(false);
    app_.Frames(1);
    ASSERT_EQ(Groups().size(), 2u);
    EXPECT_EQ(Groups()[0], (CountControlConfig{F::Jewel_Red, 5, 10, 0, 0}));
    EXPECT_EQ(Groups()[1].startFlexType, F::Jewel_Blue);
    ASSERT_EQ(ValueRows().size(), 1u);

    // Opened again, the rows of the last opening are gone and the list is shown afresh.
    ObserverMgr::Notify_WithArray("关闭数量控制配置面板");
    OpenDialog();
    app_.Frames(1);
    ASSERT_EQ(ValueRows().size(), 1u);
    EXPECT_EQ(ValueRows()[0]->input_Sum->Text(), "10");
}

}  // namespace
}  // namespace vr
