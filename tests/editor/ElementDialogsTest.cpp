/*
 * These tests drive the editor's per-element dialogs the way a user would: an event opens a dialog
 * with a record, cell or nothing, a control found by its scene path is changed, and the record is
 * read back. The record passed with the event is shared with the dialog, so the test sees edits on
 * its own pointer without any save step. Where a dialog takes no record, or only a cell number,
 * the edits land in the open level instead. Each dialog is closed through its back button before
 * another one is opened.
 */
#include "board/level/LevelConfig.h"
#include "board/level/SpecialBoxConfig.h"
#include "board/terrain/ConveyorConfig.h"
#include "core/ObserverMgr.h"
#include "editor/EditorScene.h"
#include "editor/panels/dialogs/ClockworkBoxConfigPanel.h"
#include "editor/panels/dialogs/CollectAreaDialogs.h"
#include "editor/panels/dialogs/ElementDialogs.h"
#include "elements/AreaConfigs.h"
#include "elements/obstacles/LargeConfigs.h"

namespace vr {
namespace {

// Opens one level per test and finds controls by name and path, so renaming a node in the scene
// breaks these lookups.
struct ElementDialogsTest : EditorScene {
    LEMgr* editor_ = nullptr;

    // The base constructor has already loaded the design tables, which must be done before the
    // level is opened.
    ElementDialogsTest() {
        editor_ = &Open(4401);
        app_.Frames(2);
    }
    LevelConfig& Level() { return *editor_->levelConfig; }
    // Searches the whole scene tree by name. The node has to exist: a failed check is only
    // recorded, and the reference is still taken after it.
    Node& Dialog(std::string_view name) {
        Node* node = app_.GetEngine().GetWorld().SceneRoot().FindDeep(name);
        EXPECT_NE(node, nullptr) << name;
        return *node;
    }
    // The path is relative to the dialog's own node, and the node it leads to must carry the text
    // input itself, not a child of it.
    TextInput& Input(std::string_view dialog, std::string_view path) {
        Node* node = Dialog(dialog).Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node->Get<TextInput>();
    }
    Dropdown& Choice(std::string_view dialog, std::string_view path) {
        Node* node = Dialog(dialog).Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node->Get<Dropdown>();
    }
    // Goes through the button rather than the close event, so the button's wiring is covered too.
    void Back(std::string_view dialog) {
        Dialog(dialog).Find("Frame/backBtn")->Get<Button>()->Click();
        app_.Frames(1);
    }
};

// A box without choices gets the five specials at 20; a typed weight is kept within a byte, 0 at the least (where a
// byte would store -1 as 255), and the input shows what was kept. Opened on another box, the rows edit that box.
TEST_F(ElementDialogsTest, ClockworkWeightsAreKeptWithinAByte) {
    auto box = std::make_shared<SpecialBoxConfig>();
    ObserverMgr::Notify_WithArray("打开惊喜发条盒配置面板", box);
    app_.Frames(1);
    ASSERT_EQ(box->genConfigs.size(), 5u);
    EXPECT_EQ(box->genConfigs[0].specialType, SpecialElementType::SpecialRow);
    // The bomb's row belongs to the third entry, which is why the loop below reads index 2.
    TextInput& bomb = Input("ClockworkBoxConfigPanel", "Frame/Rows/SpecialBomb/Weight");
    EXPECT_EQ(bomb.Text(), "20");
    struct Case {
        const char* typed;
        int kept;
    };
    // 256 tells clamping from wrapping: cut to a byte it would become 0, but 255 is expected. Text
    // that is no number counts as 0.
    for (const Case& c : {Case{"300", 255}, Case{"256", 255}, Case{"-1", 0}, Case{"abc", 0}, Case{"7", 7}}) {
        bomb.SetText(c.typed);
        EXPECT_EQ(box->genConfigs[2].weights, c.kept) << c.typed;
        EXPECT_EQ(bomb.Text(), std::to_string(c.kept)) << c.typed;
    }
    Back("ClockworkBoxConfigPanel");
    EXPECT_TRUE(editor_->mainPanel->ActiveSelf());

    auto other = std::make_shared<SpecialBoxConfig>();
    // A box that already has choices keeps just those, so this single entry leaves the bomb's row
    // hidden.
    other->genConfigs = {{SpecialElementType::SpecialColor, 40}};
    ObserverMgr::Notify_WithArray("打开惊喜发条盒配置面板", other);
    app_.Frames(1);
    EXPECT_FALSE(Dialog("ClockworkBoxConfigPanel").Find("Frame/Rows/SpecialBomb")->ActiveSelf());
    TextInput& colour = Input("ClockworkBoxConfigPanel", "Frame/Rows/SpecialColor/Weight");
    EXPECT_EQ(colour.Text(), "40");
    colour.SetText("9");
    EXPECT_EQ(other->genConfigs[0].weights, 9);
    // The first box's last entry still has its 20, which shows that the reused dialog let go of
    // the earlier record.
    EXPECT_EQ(box->genConfigs[4].weights, 20);
}

// The big gummy's share of upright candies is kept within 0 and 100, the rest lying flat.
TEST_F(ElementDialogsTest, BigGummySharesMakeAHundred) {
    auto candy = std::make_shared<BigCandyConfig>(0, 50, 50, LargeElementType::BigCandy1);
    ObserverMgr::Notify_WithArray("打开大软糖配置面板", candy);
    // No frame runs between the event and this read, so opening must fill the input at once.
    TextInput& rate = Input("BigGummyConfigPanel", "Frame/Fields/Rate/Input");
    EXPECT_EQ(rate.Text(), "50");
    struct Case {
        const char* typed;
        int upright;
    };
    for (const Case& c : {Case{"150", 100}, Case{"abc", 0}, Case{"-20", 0}, Case{"35", 35}}) {
        rate.SetText(c.typed);
        EXPECT_EQ(candy->weight_V, c.upright) << c.typed;
        EXPECT_EQ(candy->weight_H, 100 - c.upright) << c.typed;
        // Unlike the clockwork weights, the input keeps the typed text: "150" stays on show while
        // 100 upright and 0 flat are stored.
        EXPECT_EQ(rate.Text(), c.typed);
    }
}

// Whether a shoe box or a ring box holds its prize is kept per cell: a choice replaces the cell's entry and shows
// again next time; a cell without one shows Random and stores nothing until a choice.
TEST_F(ElementDialogsTest, BoxesKeepWhetherTheyHoldTheirPrize) {
    for (const auto& [dialog, event, dictionary] :
         {std::tuple{"BearBoxConfigPanel", "打开小熊盒子配置面板", &Level().shoeBoxGenTypeConfigDic},
          std::tuple{"RingBoxConfigPanel", "打开戒指盒配置面板", &Level().ringBoxGenTypeConfigDic}}) {
        // Starts the cell without an entry, whatever the level holds.
        dictionary->Clear();
        ObserverMgr::Notify_WithArray(event, 5004);
        Dropdown& held = Choice(dialog, "Frame/Fields/GenType/Choice");
        EXPECT_EQ(held.Value(), 0) << dialog;
        EXPECT_FALSE(dictionary->Contains(5004)) << dialog;
        // The entries are 0 for Random, 1 for Yes and 2 for No.
        held.SetValue(1);
        ASSERT_TRUE(dictionary->Contains(5004)) << dialog;
        EXPECT_EQ(*dictionary->Find(5004), RandomGenType::Yes) << dialog;
        held.SetValue(2);
        EXPECT_EQ(*dictionary->Find(5004), RandomGenType::No) << dialog;
        Back(dialog);
        // Puts the control back to Random without storing it, so the 2 seen after reopening can
        // only come from the level's entry.
        held.SetValueWithoutNotify(0);
        ObserverMgr::Notify_WithArray(event, 5004);
        EXPECT_EQ(held.Value(), 2) << dialog;
        Back(dialog);
    }
}

// The collectors' order is the drop-down's entry plus one; an order past its entries becomes the last one's on
// opening and stays so. The picnic cloth's kind comes from the picker, its count from the input.
TEST_F(ElementDialogsTest, CollectorsTakeTheirKindCountAndOrder) {
    auto puzzle = std::make_shared<PuzzleMapConfig>(0, 1);
    ASSERT_EQ(puzzle->collectPriority, 99);
    ObserverMgr::Notify_WithArray("打开拼图配置面板", puzzle);
    // The order 99 is past the drop-down's end and becomes 9, the last entry's index 8 plus one.
    // Opening alone changes the record.
    EXPECT_EQ(puzzle->collectPriority, 9);
    Back("PuzzleMapConfigPanel");
    ObserverMgr::Notify_WithArray("打开拼图配置面板", puzzle);
    EXPECT_EQ(puzzle->collectPriority, 9);
    Choice("PuzzleMapConfigPanel", "Frame/Fields/Priority/Choice").SetValue(2);
    EXPECT_EQ(puzzle->collectPriority, 3);
    Back("PuzzleMapConfigPanel");

    auto cloth = std::make_shared<TableClothConfig>(0, 1001);
    cloth->collectPriority = 2;
    ObserverMgr::Notify_WithArray("打开野餐布配置面板", cloth);
    EXPECT_EQ(Input("PicnicClothConfigPanel", "Frame/Fields/Count/Input").Text(), "99");
    // Order 2 shows as entry 1, the same shift by one read the other way.
    EXPECT_EQ(Choice("PicnicClothConfigPanel", "Frame/Fields/Priority/Choice").Value(), 1);
    Input("PicnicClothConfigPanel", "Frame/Fields/Count/Input").SetText("12");
    EXPECT_EQ(cloth->collectCount, 12);
    Dialog("PicnicClothConfigPanel").Find("Frame/Fields/CollectType/collectTypeSelectBtn")->Get<Button>()->Click();
    Node& picker = *Dialog("PicnicClothConfigPanel").Find("CollectPicker");
    ASSERT_TRUE(picker.ActiveSelf());
    EXPECT_EQ(picker.Find("Panel/Collect")->ChildCount(), 54u);
    // Picking a kind both stores it in the cloth's record and closes the picker, with no separate
    // confirmation.
    picker.Find("Panel/Collect/JewelBlue")->Get<Button>()->Click();
    EXPECT_FALSE(picker.ActiveSelf());
    EXPECT_EQ(cloth->collectType, LevelCollectType::JewelBlue);
    Back("PicnicClothConfigPanel");
    EXPECT_TRUE(editor_->mainPanel->ActiveSelf());
}

// The numbers of the other dialogs go straight into their records.
TEST_F(ElementDialogsTest, NumbersGoIntoTheirRecords) {
    auto conveyor = std::make_shared<ConveyorConfig>();
    ObserverMgr::Notify_WithArray("打开传送带配置面板", conveyor);
    Input("ConveyorConfigPanel", "Frame/Fields/Step/Input").SetText("2");
    EXPECT_EQ(conveyor->Step, 2);
    Back("ConveyorConfigPanel");

    auto train = std::make_shared<TrainConfig>(1001, 1005);
    // 7 is past the last layer, so opening brings it down to 2. Here the entry's index is the
    // layer itself, with no shift: choosing entry 1 below stores 1.
    train->layer = 7;
    ObserverMgr::Notify_WithArray("打开小火车配置面板", train);
    EXPECT_EQ(train->layer, 2);
    Input("TrainConfigPanel", "Frame/Fields/HideLen/Input").SetText("3");
    Choice("TrainConfigPanel", "Frame/Fields/Layer/Choice").SetValue(1);
    EXPECT_EQ(train->hideLen, 3);
    EXPECT_EQ(train->layer, 1);
    Back("TrainConfigPanel");

    auto machine = std::make_shared<ElementConfig>();
    machine->tileIndex = 3004;
    ObserverMgr::Notify_WithArray("打开泡泡机配置面板", machine);
    Input("BubbleMachineConfigPanel", "Frame/Fields/Count/Input").SetText("6");
    EXPECT_EQ(machine->BubbleMachineGenBubbleCount, 6);
    Back("BubbleMachineConfigPanel");

    // This event carries no record, because the two counts belong to the level as a whole.
    ObserverMgr::Notify_WithArray("打开模块配置面板");
    Input("ModuleConfigPanel", "Frame/Fields/Bears/Input").SetText("4");
    // Text that is no number leaves the ring count at 0 and does not disturb the bear count typed
    // before it.
    Input("ModuleConfigPanel", "Frame/Fields/Rings/Input").SetText("x");
    EXPECT_EQ(Level().shoeBoxGenShoeCount, 4);
    EXPECT_EQ(Level().ringBoxGenRingCount, 0);
    Back("ModuleConfigPanel");
    EXPECT_TRUE(editor_->mainPanel->ActiveSelf());
}

}  // namespace
}  // namespace vr
