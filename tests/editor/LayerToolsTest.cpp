// The editor's tools of the tile layers and the delete tool: clicks that write a cell's ground, surround, cover and
// sky, the photos, origami papers, blinds, clouds and puzzle maps they place or take off, and the delete that leaves
// a random jewel and nothing that sat on the cell.
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/level/TargetArea.h"
#include "editor/EditorScene.h"
#include "editor/LEGridItem.h"
#include "editor/authoring/LargeElementU.h"
#include "elements/AreaConfigs.h"
#include "elements/layers/GlassPaper.h"
#include "elements/obstacles/LargeConfigs.h"
#include "elements/obstacles/UndirectedGraph.h"
#include "support/TestLog.h"

#include <functional>

namespace vr {
namespace {

struct LayerToolsTest : EditorScene {
    LEMgr* editor_ = nullptr;

    void SetUp() override { editor_ = &Open(4700); }

    LevelConfig& Level() { return *editor_->levelConfig; }
    ElementConfig& Cell(int row, int col) { return *Level().GetElementConfig(At(row, col)); }
    LEGridItem& GridCell(int row, int col) { return *editor_->mapGridItemDic.Find(At(row, col))->Get(); }
    void Click(int row, int col) { GridCell(row, col).OnClick(); }
    void MakeBare(int row, int col) { Level().GetTileConfig(At(row, col))->tileType = TileType::Empty; }

    bool Tipped(const std::string& text) {
        const auto shown = Tips();
        const bool found = std::find(shown.begin(), shown.end(), text) != shown.end();
        app_.Frames(200);
        return found;
    }
    void Ground(EditSecondGroundType kind) {
        editor_->editFirstType = EditFirstType::Ground;
        editor_->editSecondType_ground = kind;
    }
    void Sky(EditSecondSkyType kind) {
        editor_->editFirstType = EditFirstType::Sky;
        editor_->editSecondType_sky = kind;
    }
};

// Each layer's kind and option write the cell's field; a cell without tile refuses them all.
TEST_F(LayerToolsTest, LayerClicksWriteTheCellsFieldAndABareCellRefusesThem) {
    struct Case {
        const char* name;
        std::function<void(LEMgr&)> choose;
        std::function<int(const ElementConfig&)> field;
        int expected;
    };
    const auto ground = [](const ElementConfig& c) { return static_cast<int>(c.groundType); };
    const auto surround = [](const ElementConfig& c) { return static_cast<int>(c.surroundType); };
    const auto cover = [](const ElementConfig& c) { return static_cast<int>(c.coverType); };
    const Case cases[] = {
        {"second glass",
         [](LEMgr& e) {
             e.editFirstType = EditFirstType::Ground;
             e.editSecondType_ground = EditSecondGroundType::Glass;
             e.editThirdType_glass = EditThirdGlassType::Glass2;
         },
         ground, static_cast<int>(GroundType::Blanket2)},
        {"carpet", [](LEMgr& e) { e.editSecondType_ground = EditSecondGroundType::Carpet; }, ground,
         static_cast<int>(GroundType::Carpet)},
        {"clover floor", [](LEMgr& e) { e.editSecondType_ground = EditSecondGroundType::LuckyCloverLeaf; }, ground,
         static_cast<int>(GroundType::FlowerFloor)},
        {"second ice",
         [](LEMgr& e) {
             e.editFirstType = EditFirstType::Surround;
             e.editSecondType_surround = EditSecondSurroundType::IceCube;
             e.editThirdType_iceCube = EditThirdIceCubeType::IceCube2;
         },
         surround, static_cast<int>(SurroundType::IceCube2)},
        {"second chain",
         [](LEMgr& e) {
             e.editFirstType = EditFirstType::Cover;
             e.editSecondType_cover = EditSecondCoverType::ChainLock;
             e.editThirdType_chainLock = EditThirdChainLockType::ChainLock2;
         },
         cover, static_cast<int>(CoverType::ChainLock2)},
        {"no chain", [](LEMgr& e) { e.editSecondType_cover = EditSecondCoverType::None; }, cover, 0},
    };
    MakeBare(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.choose(*editor_);
        Click(3, 3);
        EXPECT_EQ(c.field(Cell(3, 3)), c.expected);
        Click(0, 0);
        EXPECT_EQ(c.field(Cell(0, 0)), 0) << "a cell without tile refuses";
    }
    app_.Frames(30);
    EXPECT_EQ(GridCell(3, 3).surroundTrans->Children().size(), 1u);
    EXPECT_EQ(GridCell(3, 3).groundTrans->Children().size(), 1u);
}

// A tin can empties the cell's piece; its delete gives a random jewel back; its dialog opens only on a tin can.
TEST_F(LayerToolsTest, TinCansEmptyTheCellAndTheirDeleteGivesARandomJewel) {
    // The board has no tin-can piece yet, so the cell finds no picture to show for one.
    test::ExpectLoggedErrors({"Prefabs/Element/Cover/TinCan3"});
    editor_->editFirstType = EditFirstType::Cover;
    editor_->editSecondType_cover = EditSecondCoverType::TinCan;
    Cell(4, 4).flexType = FlexElementType::Jewel_Red;
    editor_->editThirdType_tinCan = EditThirdTinCanType::TinCan3;
    Click(4, 4);
    EXPECT_EQ(Cell(4, 4).coverType, CoverType::TinCan3);
    EXPECT_EQ(Cell(4, 4).flexType, FlexElementType::None);
    editor_->editThirdType_tinCan = EditThirdTinCanType::Config;
    Click(4, 4);
    EXPECT_TRUE(Level().tinCanConfigDic.Contains(At(4, 4)));
    Cell(5, 4).coverType = CoverType::ChainLock1;
    Click(5, 4);
    EXPECT_FALSE(Level().tinCanConfigDic.Contains(At(5, 4))) << "a chain lock has no spawns";
    editor_->editThirdType_tinCan = EditThirdTinCanType::Delete;
    Click(4, 4);
    EXPECT_EQ(Cell(4, 4).coverType, CoverType::None);
    EXPECT_EQ(Cell(4, 4).flexType, FlexElementType::Jewel_Random);
}

// A photo fits where its whole area is free and on the board; one touching a stored photo is not added, one that
// would reach off the board is refused with a tip; any of its cells deletes it.
TEST_F(LayerToolsTest, PhotosAreAddedWhereTheyFitAndDeletedByAnyCell) {
    Ground(EditSecondGroundType::ZhaoPian);
    editor_->editZhaoPianType = EditZhaoPianType::ZhaoPian2;
    editor_->editPhotoDirectionType = EditPhotoDirectionType::Horizon;
    editor_->editThirdType_slate = EditThirdSlateType::Add;
    Click(0, 0);
    ASSERT_TRUE(Level().glassPaperConfigDic.Contains(At(0, 0)));
    EXPECT_EQ((*Level().glassPaperConfigDic.Find(At(0, 0)))->Direction, DirectionType::Horizontal);
    EXPECT_EQ(Cell(0, 0).groundType, GroundType::None) << "a photo stands in no cell's ground";
    Click(1, 2);
    Click(0, 3);
    EXPECT_EQ(Level().glassPaperConfigDic.Size(), 2u) << "the second touches the first; the third fits beside it";
    EXPECT_FALSE(Level().glassPaperConfigDic.Contains(At(1, 2)));
    Click(10, 7);
    EXPECT_TRUE(Tipped("超出棋盘边缘！"));
    EXPECT_FALSE(Level().glassPaperConfigDic.Contains(At(10, 7)));
    app_.Frames(30);
    EXPECT_EQ(editor_->photoObjDic.Size(), 2u);

    editor_->editThirdType_slate = EditThirdSlateType::Delete;
    Click(1, 1);
    EXPECT_FALSE(Level().glassPaperConfigDic.Contains(At(0, 0)));
    EXPECT_TRUE(Level().glassPaperConfigDic.Contains(At(0, 3)));
    app_.Frames(30);
    EXPECT_EQ(editor_->photoObjDic.Size(), 1u);
}

// An origami paper is laid from its top-left cell, once a corner and only inside the board, and taken off through
// any of its sixteen cells.
TEST_F(LayerToolsTest, OrigamiIsLaidFromItsCornerAndDeletedThroughAnyCell) {
    Ground(EditSecondGroundType::Origami);
    editor_->editThirdType_origami = EditThirdOrigamiType::Add;
    editor_->editThirdType_origamiDirection = DirectionType::Left;
    Click(2, 3);
    Click(2, 3);
    ASSERT_EQ(Level().origamiDic.Size(), 1u);
    const OrigamiConfig& paper = **Level().origamiDic.Find(At(2, 3));
    EXPECT_EQ(paper.direction, DirectionType::Left);
    EXPECT_EQ(paper.areaIndexList.size(), 16u);
    Click(8, 6);
    EXPECT_TRUE(Tipped("超出棋盘边缘！"));
    EXPECT_EQ(Level().origamiDic.Size(), 1u);
    app_.Frames(30);
    EXPECT_EQ(editor_->origamiList.size(), 1u);

    editor_->editThirdType_origami = EditThirdOrigamiType::Delete;
    Click(5, 2);
    EXPECT_EQ(Level().origamiDic.Size(), 1u) << "outside the square";
    Click(5, 6);
    EXPECT_TRUE(Level().origamiDic.Empty());
}

// Sky clicks: a blind of one cell once a start, taken off by its cells; a cloud on and off; a puzzle map picked cell
// by cell, where a cell of a finished map is not picked again, and whose delete gives every cell of it back.
TEST_F(LayerToolsTest, SkyClicksPlaceAndTakeOffBlindsCloudsAndPuzzleMaps) {
    Sky(EditSecondSkyType::Blinds);
    editor_->editThirdType_blinds = EditThirdBlindsType::Add;
    Click(1, 1);
    Click(1, 1);
    EXPECT_TRUE(Tipped("这个位置百叶窗已存在！"));
    EXPECT_EQ(Level().blindsDic.Size(), 1u);
    editor_->editThirdType_blinds = EditThirdBlindsType::Delete;
    Click(1, 1);
    EXPECT_TRUE(Level().blindsDic.Empty());

    Sky(EditSecondSkyType::CottonCandy);
    editor_->editThirdType_CottonCandy = EditThirdCottonCandyType::Add;
    Click(2, 2);
    EXPECT_EQ(Cell(2, 2).skyType, SkyType::Cloud);
    editor_->editThirdType_CottonCandy = EditThirdCottonCandyType::Delete;
    Click(2, 2);
    EXPECT_EQ(Cell(2, 2).skyType, SkyType::None);

    auto map = std::make_shared<PuzzleMapConfig>(At(5, 5), At(6, 6));
    Level().puzzleMapCfgDic.Set(At(5, 5), map);
    for (int tile : map->areaIndexList) {
        Level().GetElementConfig(tile)->skyType = SkyType::PuzzleMap;
        Level().GetElementConfig(tile)->flexType = FlexElementType::Puzzle_Red;
    }
    Sky(EditSecondSkyType::PuzzleMap);
    editor_->editThirdType_puzzleMap = EditThirdPuzzleType::Add;
    Click(6, 6);
    Click(4, 4);
    Click(4, 4);
    EXPECT_EQ(editor_->puzzleTmpIndexList, std::vector<int>{At(4, 4)}) << "a finished map's cell is not picked";
    EXPECT_EQ(Cell(4, 4).skyType, SkyType::PuzzleMap);
    editor_->editThirdType_puzzleMap = EditThirdPuzzleType::Delete;
    Click(5, 6);
    EXPECT_TRUE(Level().puzzleMapCfgDic.Empty());
    for (int tile : map->areaIndexList) {
        EXPECT_EQ(Level().GetElementConfig(tile)->flexType, FlexElementType::Jewel_Random) << tile;
        EXPECT_EQ(Level().GetElementConfig(tile)->skyType, SkyType::None) << tile;
    }
    Click(4, 4);
    EXPECT_TRUE(editor_->puzzleTmpIndexList.empty());
    EXPECT_EQ(Cell(4, 4).skyType, SkyType::None);
}

// Delete leaves a random jewel, no surround, no cover, no obstacle over the cell, no hamster, no bow-tie group and no
// ring-box choice; the ground, the sky, the shoe-box choice and the tile type stay. On a cell without tile it writes
// a random jewel and the tile stays without.
TEST_F(LayerToolsTest, DeleteEmptiesTheCellOfWhatSatOnIt) {
    ElementConfig& cell = Cell(3, 3);
    cell.barrierType = BarrierElementType::BowTie1;
    cell.surroundType = SurroundType::IceCube1;
    cell.coverType = CoverType::ChainLock1;
    cell.groundType = GroundType::Blanket1;
    cell.skyType = SkyType::Cloud;
    Cell(3, 4).barrierType = BarrierElementType::BowTie1;
    auto bows = std::make_shared<UndirectedGraph<int>>();
    bows->Init({At(3, 3), At(3, 4)});
    Level().bowTieGraphList.push_back(bows);
    Level().hamsterConfigList.push_back(At(3, 3));
    Level().ringBoxGenTypeConfigDic.Set(At(3, 3), RandomGenType::Yes);
    Level().shoeBoxGenTypeConfigDic.Set(At(3, 3), RandomGenType::Yes);
    GopherBoxU::Add(At(2, 2));
    ASSERT_EQ(Level().gopherBoxConfigDic.Size(), 1u);

    editor_->editFirstType = EditFirstType::Delete;
    Click(3, 3);
    EXPECT_EQ(cell.flexType, FlexElementType::Jewel_Random);
    EXPECT_EQ(cell.barrierType, BarrierElementType::None);
    EXPECT_EQ(cell.surroundType, SurroundType::None);
    EXPECT_EQ(cell.coverType, CoverType::None);
    EXPECT_EQ(cell.groundType, GroundType::Blanket1);
    EXPECT_EQ(cell.skyType, SkyType::Cloud);
    EXPECT_EQ(Cell(3, 4).flexType, FlexElementType::Jewel_Random) << "the bow tie's group goes with it";
    EXPECT_TRUE(Level().bowTieGraphList.empty());
    EXPECT_TRUE(Level().hamsterConfigList.empty());
    EXPECT_FALSE(Level().ringBoxGenTypeConfigDic.Contains(At(3, 3)));
    EXPECT_TRUE(Level().shoeBoxGenTypeConfigDic.Contains(At(3, 3)));
    EXPECT_TRUE(Level().gopherBoxConfigDic.Empty()) << "the gopher box over the cell";
    EXPECT_EQ(Cell(2, 2).flexType, FlexElementType::Jewel_Random);

    MakeBare(0, 5);
    Cell(0, 5).flexType = FlexElementType::None;
    Click(0, 5);
    EXPECT_EQ(Cell(0, 5).flexType, FlexElementType::Jewel_Random);
    EXPECT_EQ(Level().GetTileConfig(At(0, 5))->tileType, TileType::Empty);
    EXPECT_TRUE(GridCell(0, 5).text_Random->ActiveSelf());
}

// Delete on a key cabinet takes its whole group, every cabinet of it a random jewel.
TEST_F(LayerToolsTest, DeleteOnAKeyCabinetTakesItsGroup) {
    for (int col = 1; col <= 3; ++col) Cell(7, col).barrierType = BarrierElementType::DiskRack;
    Level().diskRackList = {{At(7, 1), At(7, 2), At(7, 3)}};
    editor_->editFirstType = EditFirstType::Delete;
    Click(7, 2);
    EXPECT_TRUE(Level().diskRackList.empty());
    for (int col = 1; col <= 3; ++col) EXPECT_EQ(Cell(7, col).flexType, FlexElementType::Jewel_Random) << col;
}

}  // namespace
}  // namespace vr
