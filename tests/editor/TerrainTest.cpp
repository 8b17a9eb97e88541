// The editor's tools of the board's structures: gravity paths and their arrows, portal pairs, conveyors, entrance
// groups with their spawn entries, the screens of a big board and the lower-left panel's level buttons.
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/terrain/Conveyor.h"
#include "board/terrain/MagicBox.h"
#include "board/terrain/PortalConfig.h"
#include "core/ObserverMgr.h"
#include "editor/EditorClipU.h"
#include "editor/EditorDialog.h"
#include "editor/EditorEntranceGroupU.h"
#include "editor/EditorPanelLeftDownUI.h"
#include "editor/EditorScene.h"
#include "editor/LEGridItem.h"
#include "editor/ScrollViewEventCtrl.h"
#include "editor/authoring/TerrainU.h"
#include "engine/render/Shapes.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/ScrollView.h"
#include "support/TestLog.h"
#include "ui/widgets/TipU.h"

#include <cmath>

namespace vr {
namespace {

// Keeps the payload the manager hands a dialog.
class PayloadCatcher : public EditorDialog {
    VR_COMPONENT(PayloadCatcher, EditorDialog)
public:
    EventArgs last;
    void Open(const EventArgs& payload) override { last = payload; }
};

struct TerrainTest : EditorScene {
    LEMgr* editor_ = nullptr;

    void SetUp() override { editor_ = &Open(4500); }

    LevelConfig& Level() { return *editor_->levelConfig; }
    LEGridItem& GridCell(int tile) { return *editor_->mapGridItemDic.Find(tile)->Get(); }
    void Click(int row, int col) { GridCell(At(row, col)).OnClick(); }
    void Terrain(EditSecondTerrainType kind) {
        editor_->editFirstType = EditFirstType::Terrain;
        editor_->editSecondType_terrain = kind;
    }
    void Direction(EditThirdTerrainDirectionType option) {
        Terrain(EditSecondTerrainType::Direction);
        editor_->editThirdType_terrainDirection = option;
    }
    void MakeBare(int row, int col) { Level().GetTileConfig(At(row, col))->tileType = TileType::Empty; }
    std::pair<DirectionType, DirectionType> Fall(int row, int col) {
        auto tile = Level().GetTileConfig(At(row, col));
        return {tile->moveFromDirection, tile->moveToDirection};
    }
    // A dialog panel that keeps what it is handed.
    PayloadCatcher& Dialog(Ref<Node>& field) {
        Node& node = app_.GetEngine().GetWorld().CreateNode("Dialog", &editor_->GetNode());
        node.SetActive(false);
        field = Ref<Node>(node);
        return node.Add<PayloadCatcher>();
    }
    static bool Live(const Ref<Node>& node) { return node.Get() && !node.Get()->Destroying(); }
    static std::vector<std::string> Texts(const std::vector<Ref<Node>>& marks) {
        std::vector<std::string> texts;
        for (const Ref<Node>& mark : marks)
            if (Live(mark)) texts.push_back(mark.Get()->Find("Label")->Get<Label>()->Text());
        return texts;
    }
};

// A hole given back as a plain cell or as an entrance holds a random jewel and shows only that mark, not the hole's
// empty mark beside it; an exit on a hole stays empty.
TEST_F(TerrainTest, AHoleGivenBackShowsItsRandomJewelAlone) {
    struct Case {
        EditSecondTerrainType kind;
        bool random;
    };
    for (const Case c : {Case{EditSecondTerrainType::Normal, true}, Case{EditSecondTerrainType::Entrance, true},
                         Case{EditSecondTerrainType::Exit, false}}) {
        Terrain(EditSecondTerrainType::None);
        Click(5, 4);
        LEGridItem& cell = GridCell(At(5, 4));
        ASSERT_TRUE(cell.none.Get()->ActiveSelf());
        Terrain(c.kind);
        Click(5, 4);
        const bool random = Level().GetElementConfig(At(5, 4))->flexType == FlexElementType::Jewel_Random;
        EXPECT_EQ(random, c.random) << EnumName(c.kind);
        EXPECT_EQ(cell.text_Random.Get()->ActiveSelf(), c.random) << EnumName(c.kind);
        EXPECT_EQ(cell.none.Get()->ActiveSelf(), !c.random) << EnumName(c.kind);
    }
}

// A magic box on an edge cell that faces away from the board has no cell behind it to take: the click is refused
// with its tip and changes nothing. Facing in from the same cell it stands, and the cell behind becomes a hole.
TEST_F(TerrainTest, AMagicBoxFacingOffTheBoardIsRefused) {
    using Option = MagicBoxU::EditThirdMagicBoxType;
    struct Case {
        int row, col;
        Option option;
    };
    Terrain(EditSecondTerrainType::MagicBox);
    for (const Case c : {Case{3, 0, Option::Right}, Case{10, 4, Option::Up}, Case{5, 8, Option::Left}}) {
        editor_->editThirdType_magicBox = c.option;
        Click(c.row, c.col);
        EXPECT_EQ(Tips().back(), "魔法盒掉落的反方向无格子！") << c.row << "," << c.col;
        EXPECT_FALSE(Level().magicBoxConfigDic.Find(At(c.row, c.col))) << c.row << "," << c.col;
        EXPECT_EQ(Level().GetTileConfig(At(c.row, c.col))->tileType, TileType::Normal) << c.row << "," << c.col;
    }
    editor_->editThirdType_magicBox = Option::Left;
    Click(3, 0);
    ASSERT_TRUE(Level().magicBoxConfigDic.Find(At(3, 0)));
    EXPECT_EQ(*Level().magicBoxConfigDic.Find(At(3, 0)), DirectionType::Left);
    EXPECT_EQ(Level().GetTileConfig(At(3, 1))->tileType, TileType::Empty);
}

// Key cells follow the last one in its row or column over cells that all have tiles; the finish stores the path,
// writes its cells' falls and draws one arrow per cell, which a second redraw does not double.
TEST_F(TerrainTest, AGravityPathIsDrawnKeyCellByKeyCellAndStoredWithItsArrows) {
    MakeBare(2, 3);
    Direction(EditThirdTerrainDirectionType::Add);
    Click(2, 1);
    Click(2, 5);  // over the bare cell
    Click(3, 2);  // diagonal
    Click(2, 1);  // the last key cell again
    EXPECT_EQ(editor_->tileDirectionConfig->keyPointIndexs, std::vector<int>{At(2, 1)});
    Click(5, 1);
    Click(5, 4);
    EXPECT_EQ(editor_->tileDirectionConfig->keyPointIndexs, (std::vector<int>{At(2, 1), At(5, 1), At(5, 4)}));
    app_.Frames(5);
    // A mark on each key cell and a line between each two.
    EXPECT_EQ(editor_->tileDirectionDrawObjList.size(), 5u);

    editor_->AddTileDirectionDone();
    ASSERT_EQ(Level().tileDirectionDic.Size(), 1u);
    EXPECT_TRUE(Level().tileDirectionDic.Contains(At(2, 1)));
    EXPECT_TRUE(editor_->tileDirectionConfig->keyPointIndexs.empty());
    app_.Frames(5);
    EXPECT_TRUE(editor_->tileDirectionDrawObjList.empty());
    EXPECT_EQ(Fall(3, 1), std::make_pair(DirectionType::Down, DirectionType::Down));
    EXPECT_EQ(Fall(5, 1), std::make_pair(DirectionType::Down, DirectionType::Right));
    EXPECT_EQ(Fall(5, 3), std::make_pair(DirectionType::Right, DirectionType::Right));
    const size_t cells = (*Level().tileDirectionDic.Find(At(2, 1)))->index_MoveDirection1.Size();
    EXPECT_EQ(cells, 7u);
    EXPECT_EQ(editor_->tileDirectionPathObjList.size(), cells);
    TileDirectionU::UpdateSprite_Edit();
    TileDirectionU::UpdateSprite_Edit();
    app_.Frames(5);
    EXPECT_EQ(std::count_if(editor_->tileDirectionPathObjList.begin(), editor_->tileDirectionPathObjList.end(), Live),
              static_cast<long>(cells));

    // The corner turns its arrow; a straight cell falling down points down; a reversal shows none.
    auto arrowOf = [&](int row, int col) -> Node* {
        for (const auto& child : GridCell(At(row, col)).tileTrans.Get()->Children())
            if (!child->Destroying()) return child.get();
        return nullptr;
    };
    ASSERT_TRUE(arrowOf(5, 1) && arrowOf(3, 1));
    EXPECT_EQ(arrowOf(5, 1)->Name(), "TileDirection_UpLeft");
    EXPECT_FLOAT_EQ(arrowOf(5, 1)->LocalEuler().z, -180.0f);
    EXPECT_EQ(arrowOf(3, 1)->Name(), "TileDirection_Right");
    EXPECT_FLOAT_EQ(arrowOf(3, 1)->LocalEuler().z, -90.0f);
    Level().GetTileConfig(At(5, 3))->moveFromDirection = DirectionType::Left;
    TileDirectionU::UpdateSprite_Edit();
    app_.Frames(5);
    EXPECT_EQ(arrowOf(5, 3), nullptr);
}

// Delete on a path's cell takes the whole path off and lets its cells fall straight again; elsewhere it resets the
// clicked cell alone. The four direction options set the cell's own fall.
TEST_F(TerrainTest, DirectionDeleteRemovesThePathUnderTheCell) {
    Direction(EditThirdTerrainDirectionType::Add);
    Click(1, 1);
    Click(1, 4);
    editor_->AddTileDirectionDone();
    Direction(EditThirdTerrainDirectionType::Left);
    Click(7, 7);
    EXPECT_EQ(Fall(7, 7), std::make_pair(DirectionType::Left, DirectionType::Left));
    Direction(EditThirdTerrainDirectionType::Delete);
    Click(7, 7);
    EXPECT_EQ(Fall(7, 7), std::make_pair(DirectionType::Down, DirectionType::Down));
    EXPECT_EQ(Level().tileDirectionDic.Size(), 1u);
    Click(1, 3);
    EXPECT_TRUE(Level().tileDirectionDic.Empty());
    for (int col = 1; col <= 4; ++col)
        EXPECT_EQ(Fall(1, col), std::make_pair(DirectionType::Down, DirectionType::Down)) << col;
    app_.Frames(5);
    EXPECT_TRUE(std::none_of(editor_->tileDirectionPathObjList.begin(), editor_->tileDirectionPathObjList.end(), Live));
}

// A cell's own fall arrow points the way its pieces fall; falling straight down shows none. The chevron is drawn
// pointing up, and its cell turns it as a whole.
TEST_F(TerrainTest, AFallArrowPointsTheWayPiecesFall) {
    const struct {
        EditThirdTerrainDirectionType option;
        glm::vec2 points;
    } cases[] = {
        {EditThirdTerrainDirectionType::Up, {0, 1}},
        {EditThirdTerrainDirectionType::Left, {-1, 0}},
        {EditThirdTerrainDirectionType::Right, {1, 0}},
    };
    for (const auto& c : cases) {
        Direction(c.option);
        Click(6, 6);
        Node& arrow = *GridCell(At(6, 6)).direct.Get();
        ASSERT_TRUE(arrow.ActiveSelf()) << EnumName(c.option);
        float degrees = arrow.LocalEuler().z;
        for (const auto& part : arrow.Children()) degrees += part->LocalEuler().z;
        const float turn = glm::radians(degrees);
        EXPECT_NEAR(-std::sin(turn), c.points.x, 1e-4f) << EnumName(c.option);
        EXPECT_NEAR(std::cos(turn), c.points.y, 1e-4f) << EnumName(c.option);
    }
    Direction(EditThirdTerrainDirectionType::Down);
    Click(6, 6);
    EXPECT_FALSE(GridCell(At(6, 6)).direct.Get()->ActiveSelf());
}

// A pair's ends turn with their cells' falls; removing a pair takes only its own ends, also from a cell that holds
// an end of another pair; a pair into its own cell is refused; the links follow the scrolled grid.
TEST_F(TerrainTest, PortalPairsKeepTheirOwnEnds) {
    EXPECT_EQ(PortalU::GetPortalRotate(DirectionType::Up), 180);
    EXPECT_EQ(PortalU::GetPortalRotate(DirectionType::Down), 0);
    EXPECT_EQ(PortalU::GetPortalRotate(DirectionType::Left), -90);
    EXPECT_EQ(PortalU::GetPortalRotate(DirectionType::Right), 90);
    Level().GetTileConfig(At(2, 2))->moveToDirection = DirectionType::Up;
    auto line = [&] { return EditorDrawLineU::Draw({0, 0, 0}, {1, 1, 0}, &editor_->GetNode()); };
    ASSERT_TRUE(PortalU::Add_Edit(GridCell(At(2, 2)), GridCell(At(6, 2)), line()));
    ASSERT_TRUE(PortalU::Add_Edit(GridCell(At(4, 4)), GridCell(At(2, 2)), line()));
    Node* refused = line();
    ASSERT_TRUE(refused);
    const Ref<Node> refusedLine(*refused);
    EXPECT_FALSE(PortalU::Add_Edit(GridCell(At(5, 5)), GridCell(At(5, 5)), refused));
    app_.Frames(5);
    EXPECT_FALSE(Live(refusedLine));
    ASSERT_EQ(Level().portalConfigList.size(), 2u);
    const auto first = Level().portalConfigList[0], second = Level().portalConfigList[1];
    const auto ends = *editor_->portalEndObjDic.Find(first);
    ASSERT_TRUE(Live(ends.first) && Live(ends.second));
    EXPECT_FLOAT_EQ(ends.first.Get()->LocalEuler().z, 180.0f);

    const Ref<Node> linkRef = *editor_->portalLineObjDic.Find(second);
    Node* link = linkRef.Get();
    ASSERT_TRUE(link);
    const std::vector<glm::vec2> before = link->Get<LineRenderer>()->points;
    PortalU::MovePortalLineWithScrollContent_Edit(0.5f, -2.0f);
    EXPECT_EQ(link->Get<LineRenderer>()->points[1], before[1] + glm::vec2(0.5f, -2.0f));

    // Cell (2,2) holds the first pair's entry and the second pair's exit: deleting the second keeps the first's.
    const auto secondEnds = *editor_->portalEndObjDic.Find(second);
    editor_->editFirstType = EditFirstType::Portal;
    editor_->editSecondType_portal = EditSecondPortalType::Delete;
    Click(4, 4);
    app_.Frames(2);
    EXPECT_EQ(Level().portalConfigList, std::vector<std::shared_ptr<PortalConfig>>{first});
    EXPECT_FALSE(Live(secondEnds.first) || Live(secondEnds.second));
    EXPECT_TRUE(Live(ends.first) && Live(ends.second));
    EXPECT_FALSE(Live(linkRef));
    PortalU::UpdateSprite_Edit();
    PortalU::UpdateSprite_Edit();
    app_.Frames(5);
    int shown = 0;
    for (const auto& child : GridCell(At(2, 2)).portalTrans.Get()->Children()) shown += !child->Destroying();
    EXPECT_EQ(shown, 1);
}

// A conveyor grows by neighbours of its last point only; the finish stores it under its first point, a redraw
// leaves one preview per belt, and Delete on any of its cells removes it.
TEST_F(TerrainTest, AConveyorIsDrawnPointByPoint) {
    editor_->editFirstType = EditFirstType::Conveyor;
    editor_->editSecondType_conveyor = EditSecondConveyorType::Add;
    Click(3, 3);
    Click(3, 5);  // two cells away
    Click(3, 3);  // the last point again
    Click(3, 4);
    Click(4, 4);
    EXPECT_EQ(editor_->currentEditConveyorConfig->editPointIndexList, (std::vector<int>{At(3, 3), At(3, 4), At(4, 4)}));
    app_.Frames(5);
    EXPECT_EQ(editor_->conveyorDrawObjList.size(), 5u);
    editor_->AddConveyorDone();
    ASSERT_TRUE(Level().conveyorDic.Contains(At(3, 3)));
    EXPECT_TRUE(editor_->currentEditConveyorConfig->editPointIndexList.empty());
    ConveyorU::UpdateSprite_Edit();
    app_.Frames(5);
    ASSERT_EQ(editor_->conveyorList.size(), 1u);
    EXPECT_EQ(editor_->conveyorList.front()->conveyorCellObjList.size(), 3u);

    PayloadCatcher& dialog = Dialog(editor_->conveyorConfigPanel);
    editor_->editSecondType_conveyor = EditSecondConveyorType::Config;
    Click(4, 4);
    ASSERT_EQ(dialog.last.size(), 1u);
    EXPECT_EQ(*EventArg<std::shared_ptr<ConveyorConfig>>(dialog.last, 0), *Level().conveyorDic.Find(At(3, 3)));
    ObserverMgr::Notify_WithArray("关闭传送带配置面板");
    editor_->editSecondType_conveyor = EditSecondConveyorType::Delete;
    Click(3, 4);
    EXPECT_TRUE(Level().conveyorDic.Empty());
    EXPECT_TRUE(editor_->conveyorList.empty());
}

// Entrances join the chosen group once; a group's spawn weights replace its members' own and start with every
// special and kind at 0; its scripted drops share the group's list; the last member leaving takes both entries
// out of the level, so that nothing of the group is saved.
TEST_F(TerrainTest, EntranceGroupsAndTheirEntries) {
    const int key = EditorEntranceGroupU::kGroupKeyBase + 1;
    Terrain(EditSecondTerrainType::AddGroup);
    editor_->entranceShowGroupId = 0;
    Click(0, 1);
    EXPECT_TRUE(editor_->entranceGroupIdDic.Empty());
    editor_->entranceShowGroupId = 1;
    Click(0, 1);
    Click(0, 2);
    Click(5, 5);  // not an entrance
    Click(0, 2);
    EXPECT_EQ(Tips().back(), "格子已有分组！");
    ASSERT_TRUE(editor_->entranceGroupIdDic.Find(key));
    EXPECT_EQ(**editor_->entranceGroupIdDic.Find(key), (std::vector<int>{At(0, 1), At(0, 2)}));
    app_.Frames(5);
    Node* mark = GridCell(At(0, 2)).entranceGroupTrans.Get()->Children().front().get();
    EXPECT_EQ(mark->Find("Label")->Get<Label>()->Text(), "1");

    PayloadCatcher& chances = Dialog(editor_->customEntranceConfigPanel);
    EditorEntranceGroupU::AddCustomEnterConfig(At(0, 1));
    Terrain(EditSecondTerrainType::ConfigEntrance);
    Click(0, 2);
    EXPECT_FALSE(Level().entranceCustomChanceConfigDic.Contains(At(0, 1)));
    auto groupChances = Level().GetEntrance_CustomChanceConfig_ByGroupId(key);
    ASSERT_TRUE(groupChances);
    EXPECT_EQ(*EventArg<std::shared_ptr<EntranceCustomChanceConfig>>(chances.last, 0), groupChances);
    ASSERT_EQ(groupChances->entranceConfigList.size(), 51u);
    EXPECT_EQ(groupChances->entranceConfigList[0].specialType, SpecialElementType::SpecialRow);
    EXPECT_EQ(groupChances->entranceConfigList[5].flexType, FlexElementType::Jewel_Random);
    EXPECT_EQ(groupChances->entranceConfigList[50].flexType, FlexElementType::CloudSpawn);
    ObserverMgr::Notify_WithArray("关闭自定义入口配置面板");

    Dialog(editor_->presetEntranceConfigPanel);
    Terrain(EditSecondTerrainType::ConfigPreset);
    Click(0, 1);
    auto preset = Level().GetEntrance_CustomPresetConfig_ByGroupId(key);
    ASSERT_TRUE(preset);
    EXPECT_EQ(&preset->tileIndexList, editor_->entranceGroupIdDic.Find(key)->get());
    ObserverMgr::Notify_WithArray("关闭预设入口配置面板");

    Terrain(EditSecondTerrainType::DeleteGroup);
    Click(0, 1);
    EXPECT_EQ(preset->tileIndexList, std::vector<int>{At(0, 2)});
    EXPECT_EQ(groupChances->tileIndexList, std::vector<int>{At(0, 2)});
    Click(0, 2);
    EXPECT_TRUE(editor_->entranceGroupIdDic.Empty());
    EXPECT_FALSE(Level().GetEntrance_CustomPresetConfig_ByGroupId(key));
    EXPECT_FALSE(Level().GetEntrance_CustomChanceConfig_ByGroupId(key));
}

// An entrance that stops being one, made a hole, a plain cell or an exit, leaves its group: the group's list and its
// scripted drops let it go, and its number mark goes with it; the last one takes the group's entry out.
TEST_F(TerrainTest, AnEntranceMadeAHolePlainOrAnExitLeavesItsGroup) {
    const int key = EditorEntranceGroupU::kGroupKeyBase + 1;
    Terrain(EditSecondTerrainType::AddGroup);
    editor_->entranceShowGroupId = 1;
    for (int col : {1, 2, 3}) Click(0, col);
    Dialog(editor_->presetEntranceConfigPanel);
    Terrain(EditSecondTerrainType::ConfigPreset);
    Click(0, 1);
    auto preset = Level().GetEntrance_CustomPresetConfig_ByGroupId(key);
    ASSERT_TRUE(preset);
    ObserverMgr::Notify_WithArray("关闭预设入口配置面板");
    app_.Frames(5);

    Terrain(EditSecondTerrainType::None);
    Click(0, 1);
    app_.Frames(2);
    EXPECT_EQ(preset->tileIndexList, (std::vector<int>{At(0, 2), At(0, 3)}));
    EXPECT_EQ(EditorEntranceGroupU::GetEntranceGroudId(At(0, 1)), 0);
    EXPECT_TRUE(GridCell(At(0, 1)).entranceGroupTrans.Get()->Children().empty()) << "no number on the hole";
    Terrain(EditSecondTerrainType::Normal);
    Click(0, 2);
    EXPECT_EQ(preset->tileIndexList, std::vector<int>{At(0, 3)});
    Terrain(EditSecondTerrainType::Exit);
    Click(0, 3);
    EXPECT_TRUE(editor_->entranceGroupIdDic.Empty());
    EXPECT_FALSE(Level().GetEntrance_CustomPresetConfig_ByGroupId(key));
}

// A loaded level's groups come from its scripted drops first, then its spawn weights, and every member shows its
// group's number.
TEST_F(TerrainTest, ALoadedLevelShowsItsGroupsFromEitherEntry) {
    auto chances = std::make_shared<EntranceCustomChanceConfig>();
    chances->tileIndexList = {At(0, 3), At(0, 4)};
    Level().AddEntrance_CustomChanceConfigByGroupId(100002, chances);
    auto preset = std::make_shared<EntranceCustomPresetConfig>();
    preset->tileIndexList = {At(0, 6)};
    Level().AddEntance_CustomPresetConfig_ByGroupId(100002, preset);
    Level().AddEntrance_CustomChanceConfigByGroupId(100003, std::make_shared<EntranceCustomChanceConfig>(*chances));
    EditorEntranceGroupU::ShowGroupIdMark();
    app_.Frames(5);
    EXPECT_EQ(editor_->entranceGroupIdDic.Find(100002)->get(), &preset->tileIndexList);
    EXPECT_EQ(EditorEntranceGroupU::GetEntranceGroudId(At(0, 6)), 100002);
    EXPECT_EQ(EditorEntranceGroupU::GetEntranceGroudId(At(0, 3)), 100003);
    EXPECT_EQ(EditorEntranceGroupU::GetEntranceGroudId(At(0, 5)), 0);
    Node* mark = GridCell(At(0, 3)).entranceGroupTrans.Get()->Children().front().get();
    EXPECT_EQ(mark->Find("Label")->Get<Label>()->Text(), "3");
}

// A board two screens high has one row of borders and no vertical ones, one two screens wide the reverse; marked
// screens number their cells in the order marked, renumbered when one goes; a screen that would cross the board's
// edge is refused.
TEST_F(TerrainTest, BigBoardScreensAndTheirBorders) {
    struct Case {
        int rows, cols;
        size_t lines;
        float turn;
    };
    for (const Case& c : {Case{22, 9, 9, 0.0f}, Case{11, 18, 11, 90.0f}}) {
        editor_->editMapRow = c.rows;
        editor_->editMapCol = c.cols;
        editor_->resetLevelConfig();
        app_.Frames(5);
        std::vector<Node*> lines;
        for (const Ref<Node>& line : editor_->bigChessBoradLineObjList)
            if (Live(line)) lines.push_back(line.Get());
        ASSERT_EQ(lines.size(), c.lines) << c.rows;
        EXPECT_FLOAT_EQ(lines.front()->LocalEuler().z, c.turn);
    }
    editor_->editMapRow = 22;
    editor_->editMapCol = 9;
    editor_->resetLevelConfig();
    app_.Frames(5);
    // The lower-left panel tells the new size.
    EXPECT_EQ(editor_->leftDownUIComp.Get()->chessBoardRowText.Get()->Text(), "22");
    EXPECT_EQ(editor_->leftDownUIComp.Get()->chessBoardColText.Get()->Text(), "9");
    editor_->editFirstType = EditFirstType::BigChessboard;
    editor_->editSecondType_bigChessboard = EditSecondBigChessboardType::Add;
    Click(0, 0);
    Click(11, 0);
    Click(12, 0);
    EXPECT_EQ(Tips().back(), "棋屏超出棋盘边缘！");
    Click(11, 0);
    EXPECT_EQ(Level().mapScreenElementIndexList, (std::vector<int>{0, At(11, 0)}));
    app_.Frames(5);
    const auto numbers = [&](int start) { return Texts(*editor_->chessScreenNumberObjDic.Find(start)); };
    EXPECT_EQ(numbers(0), std::vector<std::string>(99, "1"));
    EXPECT_EQ(numbers(At(11, 0)), std::vector<std::string>(99, "2"));
    editor_->editSecondType_bigChessboard = EditSecondBigChessboardType::Delete;
    Click(0, 0);
    app_.Frames(5);
    EXPECT_EQ(editor_->chessScreenNumberObjDic.Size(), 1u);
    EXPECT_EQ(numbers(At(11, 0)), std::vector<std::string>(99, "1"));

    // The panel's switches: the numbers show while on, and the grid scrolls while on; a board of one screen does
    // not play.
    EditorPanelLeftDownUI& panel = *editor_->leftDownUIComp.Get();
    const auto shownNumbers = [&] {
        size_t shown = 0;
        for (const Ref<Node>& mark : *editor_->chessScreenNumberObjDic.Find(At(11, 0)))
            shown += Live(mark) && mark.Get()->ActiveSelf();
        return shown;
    };
    EXPECT_EQ(shownNumbers(), 0u);
    panel.chessScreenNumberBtn.Get()->Click();
    EXPECT_TRUE(editor_->isNeedShowChessScreenNumber);
    EXPECT_EQ(shownNumbers(), 99u);
    panel.chessBoardMoveBtn.Get()->Click();
    EXPECT_TRUE(editor_->isNeedMoveBigChessBoard);
    EXPECT_TRUE(editor_->mapGridScrollRect.Get()->Get<ScrollView>()->vertical);
    editor_->OnPlayBtn();
    EXPECT_EQ(Tips().back(), "大棋盘至少要配置两个棋屏！");
    EXPECT_FALSE(editor_->isPlay);
}

// On a board of two screens with the move switch on, a drag over the grid scrolls it and the rows it brought up stay
// in view: the scroll's content is the grid itself, which grows with the board, where a holder of one screen's size
// sprang back to the first screen at every release. The cell under the drag takes no click from it, and the red line
// of a gravity path being drawn moves with its cells.
TEST_F(TerrainTest, ADragScrollsABigBoardToItsLowerRows) {
    editor_->editMapRow = 22;
    editor_->resetLevelConfig();
    app_.Frames(10);
    Direction(EditThirdTerrainDirectionType::Add);
    Click(8, 1);
    Click(8, 5);
    app_.Frames(5);
    LineRenderer* pathLine = nullptr;
    for (const Ref<Node>& drawn : editor_->tileDirectionDrawObjList)
        if (drawn.Get() && drawn.Get()->Get<LineRenderer>()) pathLine = drawn.Get()->Get<LineRenderer>();
    ASSERT_TRUE(pathLine);
    editor_->leftDownUIComp.Get()->chessBoardMoveBtn.Get()->Click();
    LEGridItem& from = GridCell(At(9, 4));
    const float rowNine = from.GetNode().WorldPosition().y;
    const float rowThree = GridCell(At(3, 4)).GetNode().WorldPosition().y;
    auto* ctrl = from.GetNode().Get<ScrollViewEventCtrl>();
    ASSERT_TRUE(ctrl);
    PointerEventData drag;
    drag.worldPosition = glm::vec2(0.0f, rowNine);
    ctrl->OnBeginDrag(drag);
    drag.worldPosition = glm::vec2(0.0f, rowThree);
    ctrl->OnDrag(drag);
    EXPECT_FALSE(from.btn.Get()->IsInteractable());
    ctrl->OnEndDrag(drag);
    EXPECT_TRUE(from.btn.Get()->IsInteractable());
    app_.Frames(60);
    EXPECT_NEAR(from.GetNode().WorldPosition().y, rowThree, 0.01f);
    ASSERT_EQ(pathLine->points.size(), 2u);
    EXPECT_NEAR(pathLine->points[1].x, GridCell(At(8, 5)).GetNode().WorldPosition().x, 0.01f);
    EXPECT_NEAR(pathLine->points[1].y, GridCell(At(8, 5)).GetNode().WorldPosition().y, 0.01f);
}

// The previous button does nothing on level 1; next saves and moves on; a level that cannot be written keeps the
// editor where it is.
TEST_F(TerrainTest, TheLevelButtonsSaveFirst) {
    EditorPanelLeftDownUI& panel = *editor_->leftDownUIComp.Get();
    EXPECT_EQ(panel.levelIdText.Get()->Text(), "4500");
    EXPECT_EQ(panel.chessBoardRowText.Get()->Text(), "11");
    const auto saved = [&](int levelId) {
        return std::filesystem::exists(std::filesystem::path(app_.Folder().path()) /
                                       (LEMgr::LevelAddress(levelId) + ".json"));
    };
    Level().levelId = 1;
    GameMgr::SetLastSelectLevelId(1);
    panel.onEditLastLevelBtnClick();
    EXPECT_EQ(GameMgr::LastSelectLevelId(), 1);
    EXPECT_FALSE(saved(1));

    Level().levelId = 4500;
    GameMgr::SetLastSelectLevelId(4500);
    editor_->isLevelFileUnreadable = true;
    test::ExpectLoggedErrors({"关卡文件无法读取"});
    panel.onEditNextLevelBtnClick();
    EXPECT_EQ(GameMgr::LastSelectLevelId(), 4500);
    EXPECT_FALSE(saved(4500));
    editor_->isLevelFileUnreadable = false;
    panel.onEditLastLevelBtnClick();
    EXPECT_EQ(GameMgr::LastSelectLevelId(), 4499);
    EXPECT_TRUE(saved(4500));
}

}  // namespace
}  // namespace vr
