// The editor's tools of the pieces: clicks that put main elements and barriers into a cell with the records some
// kinds keep beside them, the groups drawn cell by cell (bow-tie lines, key cabinets, puzzle maps), and the drags
// that paint a rectangle of cells.
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/level/SpecialBoxConfig.h"
#include "board/level/TargetArea.h"
#include "editor/EditorDialog.h"
#include "editor/EditorScene.h"
#include "editor/LEGridItem.h"
#include "elements/AreaConfigs.h"
#include "elements/obstacles/BarrierConfigs.h"
#include "elements/obstacles/UndirectedGraph.h"
#include "elements/obstacles/barriers/BowTie.h"
#include "engine/render/Renderable.h"
#include "engine/text/Label.h"
#include "engine/widgets/PointerEvents.h"
#include "support/TestLog.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace vr {
namespace {

// Keeps what the manager hands a dialog.
class DialogCatcher : public EditorDialog {
    VR_COMPONENT(DialogCatcher, EditorDialog)
public:
    int opened = 0;
    EventArgs last;
    void Open(const EventArgs& payload) override {
        ++opened;
        last = payload;
    }
};

struct PieceToolsTest : EditorScene {
    LEMgr* editor_ = nullptr;

    void SetUp() override { editor_ = &Open(4600); }

    LevelConfig& Level() { return *editor_->levelConfig; }
    ElementConfig& Cell(int row, int col) { return *Level().GetElementConfig(At(row, col)); }
    LEGridItem& GridCell(int row, int col) { return *editor_->mapGridItemDic.Find(At(row, col))->Get(); }
    void Click(int row, int col) { GridCell(row, col).OnClick(); }
    void MakeBare(int row, int col) { Level().GetTileConfig(At(row, col))->tileType = TileType::Empty; }

    void Element(EditSecondElementType kind) {
        editor_->editFirstType = EditFirstType::Element;
        editor_->editSecondType_element = kind;
    }
    void Barrier(EditSecondBarrierType kind) {
        editor_->editFirstType = EditFirstType::Barrier;
        editor_->editSecondType_barrier = kind;
    }
    DialogCatcher& Dialog(Ref<Node>& field) {
        Node& node = app_.GetEngine().GetWorld().CreateNode("Dialog", &editor_->GetNode());
        node.SetActive(false);
        field = Ref<Node>(node);
        return node.Add<DialogCatcher>();
    }
    // A drag from one cell that ends over another, through the cells' own handlers.
    void Drag(int fromRow, int fromCol, int toRow, int toCol) {
        LEGridItem& start = GridCell(fromRow, fromCol);
        PointerEventData event;
        start.OnBeginDrag(event);
        ASSERT_TRUE(start.lineRendererObj) << "the tool paints by dragging";
        event.current = Ref<Node>(GridCell(toRow, toCol).GetNode());
        start.OnEndDrag(event);
        EXPECT_FALSE(start.lineRendererObj) << "the line goes at the end";
    }
    // Links of a group as tile pairs, each once.
    static std::set<std::pair<int, int>> Links(const BowTie::Graph& graph) {
        std::set<std::pair<int, int>> links;
        for (const auto& node : graph.Nodes)
            for (const auto* neighbour : node->Neighbors) links.insert(std::minmax(node->Data, neighbour->Data));
        return links;
    }
    static std::set<int> Tiles(const BowTie::Graph& graph) {
        std::set<int> tiles;
        for (const auto& node : graph.Nodes) tiles.insert(node->Data);
        return tiles;
    }
    void ExpectTip(const std::string& text) {
        const auto shown = Tips();
        EXPECT_NE(std::find(shown.begin(), shown.end(), text), shown.end()) << text;
        app_.Frames(200);
    }
};

// Each element kind and option writes its kind into the cell's main layer, a special through the special, and the
// kinds that share options read them the same way; a cell that held a rocket loses it to a jewel.
TEST_F(PieceToolsTest, AnElementClickWritesTheChosenKindOverWhatTheCellHeld) {
    struct Case {
        EditSecondElementType kind;
        std::function<void(LEMgr&)> option;
        FlexElementType flex;
        SpecialElementType special;
    };
    using K = EditSecondElementType;
    using F = FlexElementType;
    const Case cases[] = {
        {K::Jewel, [](LEMgr& e) { e.editThirdType_jewel = EditThirdJewelType::Jewel_Green; }, F::Jewel_Green,
         SpecialElementType::None},
        {K::Jewel, [](LEMgr& e) { e.editThirdType_jewel = EditThirdJewelType::Jewel_Random; }, F::Jewel_Random,
         SpecialElementType::None},
        {K::Special, [](LEMgr& e) { e.editThirdType_special = EditThirdSpecialType::SpecialPlane; }, F::None,
         SpecialElementType::SpecialPlane},
        {K::Rozuz, [](LEMgr& e) { e.editThirdTypeRozuz = EditThirdRozuzType::Rozuz3; }, F::Rozuz3,
         SpecialElementType::None},
        {K::NutFruit2, [](LEMgr& e) { e.editThirdType_NutFruit = EditThirdNutFruitType::NutFruit1; }, F::NutFruit1,
         SpecialElementType::None},
        {K::LeafSpawn, [](LEMgr& e) { e.editThirdType_LeafSpawn = EditThirdLeafSpawnType::DeleltedLeafSpawn; },
         F::Jewel_Random, SpecialElementType::None},
        {K::ClockworkBox,
         [](LEMgr& e) { e.editThirdType_ClockworkBox = EditThirdClockworkBoxType::ClockworkBox_SpecialBomb; },
         F::SpecialBox_Bomb, SpecialElementType::None},
        {K::CottonCandyMaker, [](LEMgr&) {}, F::CloudSpawn, SpecialElementType::None},
        {K::None, [](LEMgr&) {}, F::None, SpecialElementType::None},
    };
    for (const Case& c : cases) {
        Cell(3, 3).flexType = F::None;
        Cell(3, 3).specialType = SpecialElementType::SpecialRow;
        Element(c.kind);
        c.option(*editor_);
        Click(3, 3);
        EXPECT_EQ(Cell(3, 3).flexType, c.flex) << EnumName(c.kind);
        EXPECT_EQ(Cell(3, 3).specialType, c.special) << EnumName(c.kind);
    }

    // The second diamond's entry places nothing; the diamond options belong to the first.
    Cell(3, 3).flexType = F::Coin;
    Element(K::Diamand2);
    Click(3, 3);
    EXPECT_EQ(Cell(3, 3).flexType, F::Coin);
}

TEST_F(PieceToolsTest, AnElementClickLeavesLargeElementsCellsWithoutTileAndProtectedKeyCabinetsAlone) {
    Element(EditSecondElementType::Jewel);
    editor_->editThirdType_jewel = EditThirdJewelType::Jewel_Blue;
    Cell(1, 1).largeType = LargeElementType::SafeBox1;
    Cell(1, 1).flexType = FlexElementType::None;
    Click(1, 1);
    EXPECT_EQ(Cell(1, 1).flexType, FlexElementType::None);
    MakeBare(1, 2);
    Cell(1, 2).flexType = FlexElementType::None;
    Click(1, 2);
    EXPECT_EQ(Cell(1, 2).flexType, FlexElementType::None);

    Cell(1, 3).barrierType = BarrierElementType::DiskRack;
    Cell(1, 3).flexType = FlexElementType::None;
    for (auto kind : {EditSecondElementType::Random, EditSecondElementType::None}) {
        Element(kind);
        Click(1, 3);
        EXPECT_EQ(Cell(1, 3).barrierType, BarrierElementType::DiskRack) << EnumName(kind);
    }
}

// The kinds with records of their own: ring boxes keep their spawn choice, clockwork boxes their configuration
// until Add or Delete, and Config opens the dialog only on the kind it sets up.
TEST_F(PieceToolsTest, ElementKindsWithRecordsKeepOrReplaceThemAndOpenTheirDialogs) {
    DialogCatcher& bubbles = Dialog(editor_->bubbleMachineConfigPanel);
    DialogCatcher& clockwork = Dialog(editor_->clockworkBoxConfigPanel);
    DialogCatcher& rings = Dialog(editor_->ringBoxConfigPanel);

    Level().ringBoxGenTypeConfigDic.Set(At(2, 2), RandomGenType::Yes);
    Element(EditSecondElementType::RingBox);
    editor_->editThirdType_RingBox = EditThirdRingBoxType::RingBox2;
    Click(2, 2);
    Click(2, 3);
    EXPECT_EQ(Cell(2, 2).flexType, FlexElementType::RingBox2);
    EXPECT_EQ(*Level().ringBoxGenTypeConfigDic.Find(At(2, 2)), RandomGenType::Yes);
    EXPECT_EQ(*Level().ringBoxGenTypeConfigDic.Find(At(2, 3)), RandomGenType::Random);
    editor_->editThirdType_RingBox = EditThirdRingBoxType::Config;
    Click(2, 4);
    EXPECT_EQ(rings.opened, 0) << "no ring box there";
    Click(2, 2);
    ASSERT_EQ(rings.opened, 1);
    EXPECT_EQ(*EventArg<int>(rings.last, 0), At(2, 2));

    // The game ships no bubble machine to show on the grid, so only its target tools are clicked here.
    Element(EditSecondElementType::BubbleMachine);
    editor_->editThirdType_bubbleMachine = EditThirdBubbleMachineType::Config;
    Click(4, 2);
    EXPECT_EQ(bubbles.opened, 0) << "no machine there";
    editor_->editThirdType_bubbleMachine = EditThirdBubbleMachineType::AddSecondTarget;
    Click(6, 6);
    ASSERT_TRUE(Level().bubbleMachineTargetAreaDic.Find(At(6, 6)));
    EXPECT_EQ((*Level().bubbleMachineTargetAreaDic.Find(At(6, 6)))->areaType, TargetAreaType::SecondArea);
    editor_->editThirdType_bubbleMachine = EditThirdBubbleMachineType::DeleteTarget;
    Click(6, 6);
    EXPECT_FALSE(Level().bubbleMachineTargetAreaDic.Find(At(6, 6)));

    using O = EditThirdClockworkBoxType;
    Element(EditSecondElementType::ClockworkBox);
    editor_->editThirdType_ClockworkBox = O::Add;
    Click(5, 5);
    auto configured = *Level().clockworkBoxConfigDic.Find(At(5, 5));
    configured->genConfigs.emplace_back();
    Click(5, 5);
    EXPECT_TRUE((*Level().clockworkBoxConfigDic.Find(At(5, 5)))->genConfigs.empty()) << "Add starts it afresh";
    editor_->editThirdType_ClockworkBox = O::Config;
    Click(5, 5);
    ASSERT_EQ(clockwork.opened, 1);
    EXPECT_EQ(*EventArg<std::shared_ptr<SpecialBoxConfig>>(clockwork.last, 0),
              *Level().clockworkBoxConfigDic.Find(At(5, 5)));
    editor_->editThirdType_ClockworkBox = O::ClockworkBox_SpecialColor;
    Click(5, 6);
    editor_->editThirdType_ClockworkBox = O::Config;
    Click(5, 6);
    EXPECT_EQ(clockwork.opened, 1);
    ExpectTip("Fixed Color！");
    editor_->editThirdType_ClockworkBox = O::Delete;
    Click(5, 6);
    EXPECT_EQ(Cell(5, 6).flexType, FlexElementType::SpecialBox_Color) << "a fixed box is not deleted";
    Click(5, 5);
    EXPECT_EQ(Cell(5, 5).flexType, FlexElementType::Jewel_Random);
    EXPECT_FALSE(Level().clockworkBoxConfigDic.Find(At(5, 5)));
}

// A shoe box's and a ring box's prize choice shows as a small badge in a corner of its cell, numbered 1 for a prize
// and 0 for none: its number is drawn at the grid's size, where it once stood eighty times too big over the grid.
TEST_F(PieceToolsTest, APrizeChoiceIsABadgeInsideItsCell) {
    Level().shoeBoxGenTypeConfigDic.Set(At(3, 3), RandomGenType::Yes);
    Level().ringBoxGenTypeConfigDic.Set(At(6, 6), RandomGenType::No);
    Barrier(EditSecondBarrierType::ShoeBox);
    Click(3, 3);
    Element(EditSecondElementType::RingBox);
    Click(6, 6);
    app_.Frames(5);
    const float cell = GridCell(3, 4).GetNode().WorldPosition().x - GridCell(3, 3).GetNode().WorldPosition().x;
    for (const auto& [row, col, number] : {std::tuple{3, 3, "1"}, std::tuple{6, 6, "0"}}) {
        Node* mark = GridCell(row, col).elementTrans->FindDeep("RandomGenTypeMark");
        ASSERT_TRUE(mark) << row;
        EXPECT_EQ(mark->Find("Label")->Get<Label>()->Text(), number);
        const glm::vec2 middle(GridCell(row, col).GetNode().WorldPosition());
        for (Renderable* drawn : mark->GetAllInChildren<Renderable>()) {
            const Rect bounds = drawn->WorldBounds();
            EXPECT_GT(bounds.Size().x, 0.0f) << drawn->GetNode().Name();
            EXPECT_LE(bounds.Size().x, cell * 0.5f) << drawn->GetNode().Name();
            EXPECT_GE(bounds.min.x, middle.x - cell / 2) << drawn->GetNode().Name();
            EXPECT_LE(bounds.max.x, middle.x + cell / 2) << drawn->GetNode().Name();
            EXPECT_GE(bounds.min.y, middle.y - cell / 2) << drawn->GetNode().Name();
            EXPECT_LE(bounds.max.y, middle.y + cell / 2) << drawn->GetNode().Name();
        }
    }
}

// Barriers with records beside them: a shoe box keeps its spawn choice until deleted, a bedside table (a pizza
// spawner alike) keeps its table and its own except-mark, which its delete takes with it, and a top hat's delete
// leaves its marks.
TEST_F(PieceToolsTest, BarrierKindsKeepTheirRecordsBesideTheCell) {
    DialogCatcher& bears = Dialog(editor_->bearBoxConfigPanel);
    Level().shoeBoxGenTypeConfigDic.Set(At(1, 1), RandomGenType::No);
    Barrier(EditSecondBarrierType::ShoeBox);
    editor_->editThirdTypeShoeBox = EditThirdShoeBoxType::ShoeBox3;
    Click(1, 1);
    EXPECT_EQ(Cell(1, 1).barrierType, BarrierElementType::ShoeBox3);
    EXPECT_EQ(*Level().shoeBoxGenTypeConfigDic.Find(At(1, 1)), RandomGenType::No);
    editor_->editThirdTypeShoeBox = EditThirdShoeBoxType::Config;
    Click(1, 1);
    ASSERT_EQ(bears.opened, 1);
    EXPECT_EQ(*EventArg<int>(bears.last, 0), At(1, 1));
    editor_->editThirdTypeShoeBox = EditThirdShoeBoxType::Delete;
    Click(1, 1);
    EXPECT_FALSE(Level().shoeBoxGenTypeConfigDic.Find(At(1, 1)));
    EXPECT_EQ(Cell(1, 1).flexType, FlexElementType::Jewel_Random);

    using O = EditThirdBedsideTableType;
    Barrier(EditSecondBarrierType::BedsideTable);
    editor_->EditBedsideTableGenJewelDefaultCount = 7;
    editor_->editThirdType_bedsideTable = O::BedsideTable2;
    Click(3, 3);
    ASSERT_TRUE(Level().bedsideTableConfigDic.Find(At(3, 3)));
    EXPECT_EQ((*Level().bedsideTableConfigDic.Find(At(3, 3)))->colorType, ElementColorType::Pink);
    EXPECT_EQ((*Level().bedsideTableConfigDic.Find(At(3, 3)))->genJewelCount, 7);
    EXPECT_EQ((*Level().bedsideTableTargetAreaDic.Find(At(3, 3)))->areaType, TargetAreaType::ExceptArea);
    editor_->editThirdType_bedsideTable = O::AddFirstTarget;
    Click(3, 3);
    EXPECT_EQ((*Level().bedsideTableTargetAreaDic.Find(At(3, 3)))->areaType, TargetAreaType::ExceptArea)
        << "the table's own cell keeps its mark";
    Click(3, 5);
    EXPECT_EQ((*Level().bedsideTableTargetAreaDic.Find(At(3, 5)))->areaType, TargetAreaType::FirstArea);
    editor_->editThirdType_bedsideTable = O::DeleteTarget;
    Click(3, 3);
    EXPECT_FALSE(Level().bedsideTableConfigDic.Find(At(3, 3)));
    EXPECT_FALSE(Level().bedsideTableTargetAreaDic.Find(At(3, 3)));
    EXPECT_TRUE(Level().bedsideTableTargetAreaDic.Find(At(3, 5)));
    EXPECT_EQ(Cell(3, 3).flexType, FlexElementType::Jewel_Random);

    Barrier(EditSecondBarrierType::TopHat);
    editor_->editThirdType_TopHat = EditThirdTopHatType::TopHat;
    Click(6, 1);
    editor_->editThirdType_TopHat = EditThirdTopHatType::AddExceptTarget;
    Click(6, 1);
    Click(6, 2);
    EXPECT_FALSE(Level().topHatTargetAreaDic.Find(At(6, 1))) << "a hat's own cell takes no mark";
    editor_->editThirdType_TopHat = EditThirdTopHatType::DeleteTarget;
    Click(6, 1);
    EXPECT_EQ(Cell(6, 1).flexType, FlexElementType::Jewel_Random);
    EXPECT_TRUE(Level().topHatTargetAreaDic.Find(At(6, 2)));

    Barrier(EditSecondBarrierType::None);
    Cell(7, 7).barrierType = BarrierElementType::WoodBox2;
    Click(7, 7);
    EXPECT_EQ(Cell(7, 7).flexType, FlexElementType::Jewel_Random) << "None leaves a random jewel";
}

// A line is clicked neighbour by neighbour; finishing it joins every group it touches into one, with each link
// kept once per pass and no link pointing at a node the merge dropped; Delete takes a whole group off the board.
TEST_F(PieceToolsTest, BowTieLinesAreClickedFinishedMergedAndDeletedAsGroups) {
    Barrier(EditSecondBarrierType::BowTie);
    editor_->editThirdType_bowTie = EditThirdBowTieType::BowTie2;
    for (int col = 1; col <= 5; ++col) Click(2, col);
    Click(3, 5);
    editor_->editThirdType_bowTie = EditThirdBowTieType::AddLine;
    Click(2, 1);
    Click(2, 3);  // two cells away
    Click(2, 2);
    Click(2, 2);  // the last again
    EXPECT_EQ(editor_->bowTieTmpIndexList, (std::vector<int>{At(2, 1), At(2, 2)}));
    app_.Frames(5);
    EXPECT_EQ(editor_->bowTieTmpPointObjList.size(), 3u) << "two points and the line between them";
    editor_->AddBowTieLineDone();
    EXPECT_TRUE(editor_->bowTieTmpIndexList.empty());
    Click(2, 4);
    Click(2, 5);
    editor_->AddBowTieLineDone();
    ASSERT_EQ(Level().bowTieGraphList.size(), 2u);

    // A chain from the second group through (2,3) to the first joins all three.
    Click(3, 5);
    Click(2, 5);
    Click(2, 4);
    Click(2, 3);
    Click(2, 2);
    editor_->AddBowTieLineDone();
    ASSERT_EQ(Level().bowTieGraphList.size(), 1u);
    const BowTie::Graph& group = *Level().bowTieGraphList.front();
    EXPECT_EQ(Tiles(group), (std::set<int>{At(2, 1), At(2, 2), At(2, 3), At(2, 4), At(2, 5), At(3, 5)}));
    EXPECT_EQ(Links(group), (std::set<std::pair<int, int>>{{At(2, 1), At(2, 2)},
                                                           {At(2, 2), At(2, 3)},
                                                           {At(2, 3), At(2, 4)},
                                                           {At(2, 4), At(2, 5)},
                                                           {At(2, 5), At(3, 5)}}));
    for (const auto& node : group.Nodes)
        for (const auto* neighbour : node->Neighbors)
            EXPECT_TRUE(std::any_of(group.Nodes.begin(), group.Nodes.end(),
                                    [neighbour](const auto& held) { return held.get() == neighbour; }))
                << "a link of " << node->Data << " points outside the group";
    app_.Frames(5);
    EXPECT_EQ(editor_->bowTieLineObjList.size(), 5u);
    EXPECT_TRUE(editor_->bowTieTmpPointObjList.empty());

    Cell(6, 6).barrierType = BarrierElementType::BowTie1;
    editor_->editThirdType_bowTie = EditThirdBowTieType::Delete;
    Click(6, 6);
    EXPECT_EQ(Cell(6, 6).flexType, FlexElementType::Jewel_Random) << "an unlinked bow tie goes alone";
    Click(2, 3);
    EXPECT_TRUE(Level().bowTieGraphList.empty());
    for (int tile : {At(2, 1), At(2, 5), At(3, 5)}) {
        EXPECT_EQ(Level().GetElementConfig(tile)->barrierType, BarrierElementType::None) << tile;
        EXPECT_EQ(Level().GetElementConfig(tile)->flexType, FlexElementType::Jewel_Random) << tile;
    }
    app_.Frames(5);
    EXPECT_TRUE(editor_->bowTieLineObjList.empty());
}

// Each link is one ribbon in the cell of the node that draws it, reaching 0.4 towards the other cell: turned a
// quarter for a cell above or below, as it lies for one to the left or right, however far along the row.
TEST_F(PieceToolsTest, ABowTieRibbonLiesOnTheEdgeTowardsItsLinkedCell) {
    auto group = std::make_shared<BowTie::Graph>();
    const int centre = At(4, 4);
    group->Init({centre, At(3, 4), centre, At(5, 4), centre, At(4, 3), centre, At(4, 5), centre, At(4, 7)});
    Level().bowTieGraphList = {group};
    BowTieU::UpdateLineSprite_Edit();
    app_.Frames(5);
    struct Laid {
        float x, y, turn;
        bool operator<(const Laid& other) const {
            return std::tie(x, y, turn) < std::tie(other.x, other.y, other.turn);
        }
    };
    std::vector<Laid> laid;
    for (const Ref<Node>& ribbon : editor_->bowTieLineObjList) {
        ASSERT_TRUE(ribbon.Get());
        EXPECT_EQ(ribbon->Parent(), GridCell(4, 4).commonTrans.Get());
        const glm::vec3 at = ribbon->LocalPosition();
        laid.push_back(
            {std::round(at.x * 10.0f) / 10.0f, std::round(at.y * 10.0f) / 10.0f, std::round(ribbon->LocalEuler().z)});
    }
    std::sort(laid.begin(), laid.end());
    const std::vector<Laid> expected{
        {-0.4f, 0.0f, 0.0f}, {0.0f, -0.4f, 90.0f}, {0.0f, 0.4f, 90.0f}, {0.4f, 0.0f, 0.0f}, {0.4f, 0.0f, 0.0f}};
    ASSERT_EQ(laid.size(), expected.size());
    for (size_t i = 0; i < laid.size(); ++i) {
        EXPECT_FLOAT_EQ(laid[i].x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(laid[i].y, expected[i].y) << i;
        EXPECT_FLOAT_EQ(laid[i].turn, expected[i].turn) << i;
    }
}

// Cabinets placed since the last group are grouped when they touch side by side (one alone is a group too);
// cabinets that meet only at a corner are refused and stay picked; a group that lost a cabinet is dropped before
// play with the rest of its cabinets, and a cabinet's delete takes its group.
TEST_F(PieceToolsTest, KeyCabinetsAreGroupedCheckedAndDeletedTogether) {
    Barrier(EditSecondBarrierType::DiskRack);
    editor_->editThirdType_DiskRack = EditThirdKeyDiskRack::DiskRack;
    Click(1, 1);
    Click(2, 2);
    editor_->AddKeyCabinetDone();
    ExpectTip("钥匙柜未相连！");
    EXPECT_TRUE(Level().diskRackList.empty());
    EXPECT_EQ(editor_->keyCabinetTmpIndexList.size(), 2u);
    Click(2, 1);  // an L: (1,1) (2,2) (2,1)
    Click(2, 1);
    editor_->AddKeyCabinetDone();
    ASSERT_EQ(Level().diskRackList.size(), 1u);
    EXPECT_EQ(Level().diskRackList[0], (std::vector<int>{At(1, 1), At(2, 2), At(2, 1)}));
    EXPECT_TRUE(editor_->keyCabinetTmpIndexList.empty());
    Click(5, 5);
    editor_->AddKeyCabinetDone();
    Click(7, 7);
    Click(7, 8);
    editor_->AddKeyCabinetDone();
    ASSERT_EQ(Level().diskRackList.size(), 3u);

    // Ungrouped, the delete only takes it off the list.
    Click(9, 1);
    editor_->editThirdType_DiskRack = EditThirdKeyDiskRack::Delete;
    Click(9, 1);
    EXPECT_TRUE(editor_->keyCabinetTmpIndexList.empty());
    EXPECT_EQ(Cell(9, 1).flexType, FlexElementType::Jewel_Random);
    Click(7, 8);
    EXPECT_EQ(Level().diskRackList.size(), 2u);
    EXPECT_EQ(Cell(7, 7).flexType, FlexElementType::Jewel_Random);
    EXPECT_EQ(Cell(7, 8).flexType, FlexElementType::Jewel_Random);

    // A cabinet overwritten by another barrier breaks its group.
    Cell(2, 2).barrierType = BarrierElementType::WoodBox1;
    editor_->CheckAllKeyCabinet();
    ASSERT_EQ(Level().diskRackList.size(), 1u);
    EXPECT_EQ(Level().diskRackList[0], std::vector<int>{At(5, 5)});
    EXPECT_EQ(Cell(1, 1).flexType, FlexElementType::Jewel_Random);
    EXPECT_EQ(Cell(1, 1).barrierType, BarrierElementType::None);
    EXPECT_EQ(Cell(2, 2).barrierType, BarrierElementType::WoodBox1);
}

// A puzzle map made of picked cells needs them side by side; one that starts where a stored map starts is not
// added; the check drops only a map that lost a cell, and a delete takes a map off the board.
TEST_F(PieceToolsTest, PuzzleMapsArePickedCheckedAndDeletedAsWholes) {
    editor_->puzzleTmpIndexList = {At(1, 1), At(2, 2)};
    editor_->AddPuzzleMapDone();
    EXPECT_TRUE(Level().puzzleMapCfgDic.Empty());
    ExpectTip("拼图格子未相连！");
    editor_->puzzleTmpIndexList = {At(1, 2), At(1, 1), At(2, 1)};
    editor_->AddPuzzleMapDone();
    ASSERT_TRUE(Level().puzzleMapCfgDic.Find(At(1, 1)));
    const PuzzleMapConfig& map = **Level().puzzleMapCfgDic.Find(At(1, 1));
    EXPECT_EQ(map.collectPriority, 9);
    EXPECT_EQ(map.collectCount, 3);
    EXPECT_EQ(map.EndElementIndex, At(2, 2));
    editor_->puzzleTmpIndexList = {At(1, 1), At(1, 0)};
    editor_->AddPuzzleMapDone();
    EXPECT_EQ(Level().puzzleMapCfgDic.Size(), 2u);
    editor_->puzzleTmpIndexList = {At(1, 1)};
    editor_->AddPuzzleMapDone();
    EXPECT_EQ(Level().puzzleMapCfgDic.Size(), 2u) << "a map starts there already";
    Level().puzzleMapCfgDic.Set(At(6, 6), std::make_shared<PuzzleMapConfig>(At(6, 6), At(7, 7)));

    editor_->CheckAllPuzzleMap();
    EXPECT_EQ(Level().puzzleMapCfgDic.Size(), 3u) << "unmarked cells are still the maps' own";
    Cell(7, 7).skyType = SkyType::Blinds;
    editor_->CheckAllPuzzleMap();
    EXPECT_EQ(Level().puzzleMapCfgDic.Size(), 2u);
    EXPECT_FALSE(Level().puzzleMapCfgDic.Find(At(6, 6)));

    for (int tile : {At(1, 0), At(1, 1)}) Level().GetElementConfig(tile)->flexType = FlexElementType::Puzzle_Red;
    editor_->OnDeletePuzzleMap(At(1, 0));
    EXPECT_FALSE(Level().puzzleMapCfgDic.Find(At(1, 0)));
    EXPECT_TRUE(Level().puzzleMapCfgDic.Find(At(1, 1)));
    EXPECT_EQ(Cell(1, 0).flexType, FlexElementType::Jewel_Random);
}

// A drag paints the rectangle it spans, row by row: main-layer kinds only where there is a tile, barriers on every
// cell, each painted kind with the records a click would give it, and the erasers take those records back.
TEST_F(PieceToolsTest, ADragPaintsTheRectangleItSpans) {
    MakeBare(3, 2);
    Cell(3, 2).flexType = FlexElementType::None;
    Barrier(EditSecondBarrierType::WoodBox);
    editor_->editThirdType_woodBox = EditThirdWoodBoxType::WoodBox3;
    Drag(2, 1, 4, 3);
    for (int row = 2; row <= 4; ++row)
        for (int col = 1; col <= 3; ++col) EXPECT_EQ(Cell(row, col).barrierType, BarrierElementType::WoodBox3);

    Element(EditSecondElementType::Jewel);
    editor_->editThirdType_jewel = EditThirdJewelType::Jewel_Yellow;
    Drag(4, 3, 2, 1);
    EXPECT_EQ(Cell(2, 1).flexType, FlexElementType::Jewel_Yellow);
    EXPECT_EQ(Cell(2, 1).barrierType, BarrierElementType::None);
    EXPECT_EQ(Cell(3, 2).flexType, FlexElementType::None) << "no tile, no jewel";
    EXPECT_EQ(Cell(3, 2).barrierType, BarrierElementType::WoodBox3);

    Barrier(EditSecondBarrierType::ShoeBox);
    editor_->editThirdTypeShoeBox = EditThirdShoeBoxType::ShoeBox1;
    Drag(6, 1, 6, 2);
    EXPECT_EQ(*Level().shoeBoxGenTypeConfigDic.Find(At(6, 2)), RandomGenType::Random);
    Barrier(EditSecondBarrierType::DiskRack);
    Drag(7, 1, 7, 3);
    Drag(7, 2, 7, 3);
    EXPECT_EQ(editor_->keyCabinetTmpIndexList, (std::vector<int>{At(7, 1), At(7, 2), At(7, 3)}));
    Barrier(EditSecondBarrierType::PizzaSpawn);
    Drag(8, 1, 8, 2);
    EXPECT_EQ(Level().pizzaConfigDic.Size(), 2u);
    EXPECT_EQ((*Level().pizzaSpawnTargetAreaDic.Find(At(8, 2)))->areaType, TargetAreaType::ExceptArea);

    editor_->editThirdType_DiskRack = EditThirdKeyDiskRack::Delete;
    Barrier(EditSecondBarrierType::DiskRack);
    Drag(7, 2, 8, 2);
    EXPECT_EQ(editor_->keyCabinetTmpIndexList, (std::vector<int>{At(7, 1), At(7, 3)}));
    EXPECT_EQ(Level().pizzaConfigDic.Size(), 1u);
    EXPECT_FALSE(Level().pizzaSpawnTargetAreaDic.Find(At(8, 2)));
    EXPECT_EQ(Cell(8, 2).flexType, FlexElementType::Jewel_Random);

    Element(EditSecondElementType::Special);
    editor_->editThirdType_special = EditThirdSpecialType::SpecialColor;
    Drag(9, 1, 9, 2);
    EXPECT_EQ(Cell(9, 2).specialType, SpecialElementType::SpecialColor);
    EXPECT_EQ(Cell(9, 2).flexType, FlexElementType::None);

    test::ExpectLoggedErrors({"批量刷元素：BubbleMachine未实现"});
    Element(EditSecondElementType::BubbleMachine);
    Drag(10, 1, 10, 2);
    EXPECT_EQ(Cell(10, 2).flexType, FlexElementType::Jewel_Random);
}

// What a drag painted shows at once, and a Barrier None drag leaves empty cells, not the barriers' pictures.
TEST_F(PieceToolsTest, APaintedRectangleShowsWhatItHoldsNow) {
    Barrier(EditSecondBarrierType::StoneCat);
    Drag(5, 5, 5, 6);
    app_.Frames(5);
    Node& holder = *GridCell(5, 6).elementTrans.Get();
    ASSERT_EQ(holder.Children().size(), 1u) << "the cat shows";
    Barrier(EditSecondBarrierType::None);
    Drag(5, 5, 5, 6);
    app_.Frames(5);
    EXPECT_EQ(Cell(5, 6).barrierType, BarrierElementType::None);
    EXPECT_EQ(Cell(5, 6).flexType, FlexElementType::None);
    size_t live = 0;
    for (const auto& child : holder.Children()) live += child->Destroying() ? 0 : 1;
    EXPECT_EQ(live, 0u);
    EXPECT_TRUE(GridCell(5, 6).none.Get()->ActiveSelf()) << "the cell shows it is empty";
}

// A sky drag lays a puzzle map over the rectangle, dropping the cells picked one by one for another, or paints
// random puzzle pieces, or lays and lifts clouds.
TEST_F(PieceToolsTest, ASkyDragLaysAPuzzleMapOrPaintsPuzzlePiecesAndClouds) {
    editor_->editFirstType = EditFirstType::Sky;
    editor_->editSecondType_sky = EditSecondSkyType::PuzzleMap;
    editor_->editThirdType_puzzleMap = EditThirdPuzzleType::Random;
    Drag(2, 2, 3, 3);
    for (int tile : {At(2, 2), At(2, 3), At(3, 2), At(3, 3)})
        EXPECT_EQ(Level().GetElementConfig(tile)->flexType, FlexElementType::Puzzle_Random) << tile;

    editor_->puzzleTmpIndexList = {At(8, 8)};
    Cell(8, 8).skyType = SkyType::PuzzleMap;
    editor_->editThirdType_puzzleMap = EditThirdPuzzleType::Add;
    Drag(5, 1, 5, 3);
    ASSERT_TRUE(Level().puzzleMapCfgDic.Find(At(5, 1)));
    EXPECT_EQ((*Level().puzzleMapCfgDic.Find(At(5, 1)))->areaIndexList.size(), 3u);
    EXPECT_TRUE(editor_->puzzleTmpIndexList.empty());
    EXPECT_EQ(Cell(8, 8).skyType, SkyType::None);

    editor_->editSecondType_sky = EditSecondSkyType::CottonCandy;
    editor_->editThirdType_CottonCandy = EditThirdCottonCandyType::Add;
    Drag(7, 1, 7, 2);
    EXPECT_EQ(Cell(7, 2).skyType, SkyType::Cloud);
    editor_->editThirdType_CottonCandy = EditThirdCottonCandyType::Delete;
    Drag(7, 2, 7, 1);
    EXPECT_EQ(Cell(7, 1).skyType, SkyType::None);
    EXPECT_EQ(Cell(7, 2).skyType, SkyType::None);
}

}  // namespace
}  // namespace vr
