// What the level editor shows of the simple barriers: a colour box drawn at the hit points of its cell or of the
// open colour-box panel, the hamsters sitting on the cells the level starts them on, the marks of the cells the
// throwers aim at and the ribbons between linked bow ties.
#include "app/tables/ExcelFiles.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/level/TargetArea.h"
#include "core/AddressU.h"
#include "editor/EditorOrderU.h"
#include "editor/EditorTargetArea.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "editor/panels/ThirdAreaPanels.h"
#include "elements/obstacles/barriers/BowTie.h"
#include "elements/obstacles/barriers/SpawnerTargetLocks.h"
#include "elements/obstacles/boxes/ColorBox.h"
#include "elements/obstacles/boxes/HamsterBox.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace vr::test {
namespace {

// Keeps an app with a level editor in its world and the design tables loaded, so each test starts
// with an empty level config and no grid cells. A test adds just the cells it needs and then calls
// the editor redraws, which take no editor argument.
class BarrierEditorTest : public ::testing::Test {
protected:
    BarrierEditorTest() : editor_(World().CreateNode("LEMgr").Add<LEMgr>()) {
        editor_.levelConfig = std::make_shared<LevelConfig>();
        // The callback writes to this local by reference, so the constructor runs frames until the
        // flag is set. EXPECT is used because ASSERT returns from the function, which a
        // constructor does not allow.
        bool loaded = false;
        ExcelFiles::LoadAll(OwnedCallback<>([&loaded] { loaded = true; }));
        EXPECT_TRUE(app_.FramesUntil([&loaded] { return loaded; })) << "the design tables";
    }
    // The return type needs its vr:: prefix, since the function's own name hides the type inside
    // the class.
    vr::World& World() { return app_.GetEngine().GetWorld(); }
    // An editor grid cell with the layer its markers hang on.
    Node& GridCell(int cell) {
        Node& node = World().CreateNode("cell");
        auto& item = node.Add<LEGridItem>();
        Node& markers = node.AddChild("common");
        item.commonTrans = Ref<Node>(markers);
        // Being in this dictionary under its index is what puts a cell on the grid. The tests call
        // a cell unseen when the level names it but no GridCell was made for it.
        editor_.mapGridItemDic.Set(cell, Ref<LEGridItem>(item));
        return markers;
    }
    static std::string Picture(const ColorBox& box) { return box.spriteRenderer.Get()->picture; }

    // Declared before editor_ because members are built in declaration order, and editor_ is made
    // on a node of this app's world.
    TestApp app_;
    LEMgr& editor_;
};

// Walks through the sources of the picture in turn: the box's own template, the cell's stored
// choice, the open panel, and the stored choice again once the panel is closed.
TEST_F(BarrierEditorTest, AColourBoxShowsItsCellsWrappingsOrThoseOfTheOpenPanel) {
    // The template below is the three-hit red box, so a picture ending in anything but 3 can only
    // come from a choice.
    const int cell = TileU::GetIndex(2, 3);
    Node* node = AddressU::GetTemplates().InstantiateNow("Prefabs/Element/Barrier/ColorBox/ColorBoxRed3", nullptr);
    ASSERT_NE(node, nullptr);
    auto& box = *node->Get<ColorBox>();
    LevelConfig& level = *editor_.levelConfig;

    box.Init_Edit(cell, nullptr);
    EXPECT_EQ(Picture(box), "art/barriers/ColorBoxRed3") << "a cell without a choice keeps the box's picture";
    EXPECT_FALSE(level.colorBoxGenTypeConfigDic.Contains(cell)) << "nor is one stored for it";

    level.SetColorBoxHpByConfigByElementIndex(cell, ColorBoxHpType::Two);
    box.Init_Edit(cell, nullptr);
    EXPECT_EQ(Picture(box), "art/barriers/ColorBoxRed2");

    // The panel decides while it is open, and what it shows becomes the cell's choice.
    Node& panel = World().CreateNode("ColorBoxPanel");
    // The new dropdown stands at index 0, which is the item "1". The next Init_Edit therefore
    // shows ColorBoxRed1 although the cell still stores Two, and the stored choice turns to One.
    auto& hitPoints = panel.AddChild("hp").Add<Dropdown>();
    hitPoints.items = "1|2|3";
    panel.Add<ThirdAreaBarrierColorBox>().dropdown = Ref<Dropdown>(hitPoints);
    editor_.thirdAreaColorBoxPanel = Ref<Node>(panel);
    box.Init_Edit(cell, nullptr);
    EXPECT_EQ(Picture(box), "art/barriers/ColorBoxRed1");
    EXPECT_EQ(level.GetColorBoxHpByConfigByElementIndex(cell), ColorBoxHpType::One);
    // The value is an index into the items, so 2 means the third item, "3". Nothing is notified,
    // which leaves the following Init_Edit as the one step that changes the picture.
    hitPoints.SetValueWithoutNotify(2);
    box.Init_Edit(cell, nullptr);
    EXPECT_EQ(Picture(box), "art/barriers/ColorBoxRed3");

    panel.SetActive(false);
    // Two differs from the 3 still selected in the closed panel, so ColorBoxRed2 proves the stored
    // choice was used. With Three here, both sources would give the same picture.
    level.SetColorBoxHpByConfigByElementIndex(cell, ColorBoxHpType::Two);
    box.Init_Edit(cell, nullptr);
    EXPECT_EQ(Picture(box), "art/barriers/ColorBoxRed2") << "a closed panel leaves the cell's own choice";
}

TEST_F(BarrierEditorTest, EachStartingCellShowsOneHamsterHoweverOftenTheGridIsRedrawn) {
    const int first = TileU::GetIndex(1, 1), second = TileU::GetIndex(4, 2), unseen = TileU::GetIndex(7, 7);
    Node& firstMarkers = GridCell(first);
    Node& secondMarkers = GridCell(second);
    editor_.levelConfig->hamsterConfigList = {first, second, unseen};

    MovingHamsterU::UpdateSprite_Edit();
    // The second call in a row would leave two hamsters in a cell if a redraw added to the old
    // ones instead of replacing them.
    MovingHamsterU::UpdateSprite_Edit();
    app_.Frames(5);
    EXPECT_EQ(firstMarkers.Children().size(), 1u);
    EXPECT_EQ(secondMarkers.Children().size(), 1u);
    ASSERT_EQ(editor_.hamsterObjList.size(), 2u) << "a cell off the grid shows none";
    EXPECT_NE(firstMarkers.Children()[0]->Get<MovingHamster>(), nullptr);

    // A hamster taken off the level goes with the next redraw.
    editor_.levelConfig->hamsterConfigList = {second};
    MovingHamsterU::UpdateSprite_Edit();
    app_.Frames(5);
    EXPECT_TRUE(firstMarkers.Children().empty());
    EXPECT_EQ(secondMarkers.Children().size(), 1u);
    EXPECT_EQ(editor_.hamsterObjList.size(), 1u);
}

TEST_F(BarrierEditorTest, EachAimedAtCellShowsOneMarkTintedByItsAreaAndAKindShowsOrHidesItsOwn) {
    // The top hats aim at three cells, one of them off the grid, and the bedside table at a
    // fourth. Each kind has its own dictionary in the level and its own list of marks in the
    // editor.
    const int first = TileU::GetIndex(1, 1), except = TileU::GetIndex(2, 5), unseen = TileU::GetIndex(8, 8);
    const int table = TileU::GetIndex(6, 0);
    Node& firstMarkers = GridCell(first);
    Node& exceptMarkers = GridCell(except);
    Node& tableMarkers = GridCell(table);
    LevelConfig& level = *editor_.levelConfig;
    for (auto [cell, type] :
         {std::pair{first, TargetAreaType::FirstArea}, std::pair{except, TargetAreaType::ExceptArea},
          std::pair{unseen, TargetAreaType::SecondArea}})
        level.topHatTargetAreaDic.Set(cell, std::make_shared<TargetArea>(cell, type));
    level.bedsideTableTargetAreaDic.Set(table, std::make_shared<TargetArea>(table, TargetAreaType::SecondArea));

    TopHatU::UpdateTargetArea_Edit();
    TopHatU::UpdateTargetArea_Edit();
    BedTableU::UpdateTargetArea_Edit();
    app_.Frames(5);
    // The size has to be asserted, not just expected, because frameOf takes the first child
    // without looking.
    ASSERT_EQ(firstMarkers.Children().size(), 1u) << "a redraw replaces the marks of the one before";
    ASSERT_EQ(exceptMarkers.Children().size(), 1u);
    EXPECT_EQ(editor_.topHatTargetAreaList.size(), 2u) << "a cell off the grid shows none";
    ASSERT_EQ(editor_.bedsideTableTargetAreaList.size(), 1u);
    // A mark is the first child of the cell's marker layer, and its EditorTargetArea holds the
    // sprite that carries the tint and the sorting order.
    auto frameOf = [](Node& markers) { return markers.Children()[0]->Get<EditorTargetArea>()->sprite.Get(); };
    ASSERT_NE(frameOf(firstMarkers), nullptr);
    // The tints are compared channel against channel, so a shade may be adjusted freely as long as
    // the leading colour stays the same.
    EXPECT_GT(frameOf(firstMarkers)->color.g, frameOf(firstMarkers)->color.r) << "first area: green";
    EXPECT_GT(frameOf(exceptMarkers)->color.r, frameOf(exceptMarkers)->color.g) << "except area: red";
    EXPECT_GT(frameOf(tableMarkers)->color.b, frameOf(tableMarkers)->color.r) << "second area: cyan";
    EXPECT_EQ(frameOf(firstMarkers)->sortingOrder, static_cast<int32_t>(OrderInLayer::TargetArea));

    // Hiding switches the marks off but leaves them in their cells, which is why Children()[0] can
    // still be read and the same marks come back on the next call.
    TopHatU::SetTargetAreaEnable_Edit(false);
    EXPECT_FALSE(firstMarkers.Children()[0]->ActiveSelf());
    EXPECT_FALSE(exceptMarkers.Children()[0]->ActiveSelf());
    EXPECT_TRUE(tableMarkers.Children()[0]->ActiveSelf()) << "each kind shows or hides its own";
    TopHatU::SetTargetAreaEnable_Edit(true);
    EXPECT_TRUE(firstMarkers.Children()[0]->ActiveSelf());
}

TEST_F(BarrierEditorTest, EveryLinkOfTheLevelsBowTiesIsOneRibbonReachingTowardsItsOtherEnd) {
    const int left = TileU::GetIndex(3, 3), right = TileU::GetIndex(3, 4), below = TileU::GetIndex(4, 4);
    Node& leftMarkers = GridCell(left);
    Node& rightMarkers = GridCell(right);
    Node& belowMarkers = GridCell(below);
    auto graph = std::make_shared<BowTie::Graph>();
    // Three cells given in a row make two links, left to right and right to below. A ribbon hangs
    // on the first cell of its link, so the last cell carries none.
    graph->Init({left, right, below});
    editor_.levelConfig->bowTieGraphList = {graph};

    BowTieU::UpdateLineSprite_Edit();
    BowTieU::UpdateLineSprite_Edit();
    app_.Frames(5);
    ASSERT_EQ(editor_.bowTieLineObjList.size(), 2u) << "one ribbon a link, however often it is redrawn";
    ASSERT_EQ(leftMarkers.Children().size(), 1u);
    ASSERT_EQ(rightMarkers.Children().size(), 1u);
    EXPECT_TRUE(belowMarkers.Children().empty());
    const Node& along = *leftMarkers.Children()[0];
    // The right cell is one column further, so the ribbon is shifted along +x and not turned. The
    // link to the cell one row down is shifted along -y and turned by 90 degrees.
    EXPECT_NEAR(along.LocalPosition().x, 0.4f, 1e-5f);
    EXPECT_FLOAT_EQ(along.LocalEuler().z, 0.0f);
    const Node& down = *rightMarkers.Children()[0];
    EXPECT_NEAR(down.LocalPosition().y, -0.4f, 1e-5f);
    EXPECT_FLOAT_EQ(down.LocalEuler().z, 90.0f);
    // The bows' wings fill their cells' edges: the ribbon shows over a bow's body and under its pearls, or not at all.
    Node* bow = AddressU::GetTemplates().InstantiateNow("Prefabs/Element/Barrier/BowTie/BowTie3", nullptr);
    ASSERT_NE(bow, nullptr);
    const Node* body = bow->FindDeep("Body");
    const Node* pearls = bow->FindDeep("Pearls");
    ASSERT_TRUE(body && pearls);
    // The ribbon must lie strictly between the two orders, so these need a gap of at least two:
    // with the body at 10, pearls at 12 leave room for 11, while pearls at 11 leave none.
    const int32_t over = body->Get<SpriteRenderer>()->sortingOrder, under = pearls->Get<SpriteRenderer>()->sortingOrder;
    for (const SpriteRenderer* sprite : down.GetAllInChildren<SpriteRenderer>(true)) {
        EXPECT_GT(sprite->sortingOrder, over);
        EXPECT_LT(sprite->sortingOrder, under);
    }
}

}  // namespace
}  // namespace vr::test
