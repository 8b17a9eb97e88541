// The editor's obstacles on several cells: clicks that place and remove them, drags that lay the straight ones, the
// punch box and the train, their previews, and the repair that makes the cells' marks agree with the records.
#include "app/player/PlayerData.h"
#include "board/grid/TileU.h"
#include "board/level/FileDBU.h"
#include "board/level/LevelConfig.h"
#include "board/level/TargetArea.h"
#include "core/ObserverMgr.h"
#include "editor/EditorScene.h"
#include "editor/LEGridItem.h"
#include "editor/authoring/LargeElementU.h"
#include "engine/text/Label.h"
#include "engine/widgets/PointerEvents.h"
#include "support/TestLog.h"
#include "ui/widgets/TipU.h"

#include <functional>
#include <optional>

namespace vr {
namespace {

struct LargeElementTest : EditorScene {
    LEMgr* editor_ = nullptr;

    void SetUp() override { editor_ = &Open(4400); }

    LevelConfig& Level() { return *editor_->levelConfig; }
    std::shared_ptr<ElementConfig> Cell(int row, int col) { return Level().GetElementConfig(At(row, col)); }
    LEGridItem& GridCell(int row, int col) { return *editor_->mapGridItemDic.Find(At(row, col))->Get(); }

    void Choose(EditSecondLargeType kind) {
        editor_->editFirstType = EditFirstType::Large;
        editor_->editSecondType_large = kind;
    }
    void Click(int row, int col) { GridCell(row, col).OnClick(); }

    void ExpectTip(const std::string& text) {
        const auto shown = Tips();
        EXPECT_NE(std::find(shown.begin(), shown.end(), text), shown.end()) << text;
        app_.Frames(200);
    }

    void ExpectMarks(const std::vector<int>& tiles, LargeElementType mark) {
        for (int tile : tiles) {
            auto cell = Level().GetElementConfig(tile);
            ASSERT_TRUE(cell) << tile;
            EXPECT_EQ(cell->largeType, mark) << tile;
            if (mark != LargeElementType::None) {
                EXPECT_EQ(cell->flexType, FlexElementType::None) << tile;
            }
        }
    }
    void ExpectRandomJewels(const std::vector<int>& tiles) {
        ExpectMarks(tiles, LargeElementType::None);
        for (int tile : tiles) EXPECT_EQ(Level().GetElementConfig(tile)->flexType, FlexElementType::Jewel_Random);
    }
};

std::vector<int> Square(int row, int col) {
    using S = EditorScene;
    return {S::At(row, col), S::At(row, col + 1), S::At(row + 1, col), S::At(row + 1, col + 1)};
}

// Each square kind stores one record per anchor, with the kind the option gives, and marks its four cells with the
// kind's mark, which for snowmen and big candies is always the strongest.
TEST_F(LargeElementTest, ASquareKindStoresOneRecordAndMarksItsCells) {
    struct Case {
        const char* name;
        std::function<void(LEMgr&)> choose;
        std::function<const LargeConfig*(LevelConfig&, int)> record;
        std::function<size_t(LevelConfig&)> count;
        LargeElementType kind;
        LargeElementType mark;
    };
    const Case cases[] = {
        {"safe",
         [](LEMgr& e) {
             e.editSecondType_large = EditSecondLargeType::SafeBox;
             e.editThirdType_SafeBox = EditThirdSafeBoxType::SafeBox3;
         },
         [](LevelConfig& l, int t) -> const LargeConfig* {
             auto* r = l.safeBoxConfigDic.Find(t);
             return r ? r->get() : nullptr;
         },
         [](LevelConfig& l) { return l.safeBoxConfigDic.Size(); }, LargeElementType::SafeBox3,
         LargeElementType::SafeBox3},
        {"snowman",
         [](LEMgr& e) {
             e.editSecondType_large = EditSecondLargeType::SnowMan;
             e.editThirdType_CatBox = EditThirdSnowManType::CatBox2;
         },
         [](LevelConfig& l, int t) -> const LargeConfig* {
             auto* r = l.catBoxConfigDic.Find(t);
             return r ? r->get() : nullptr;
         },
         [](LevelConfig& l) { return l.catBoxConfigDic.Size(); }, LargeElementType::CatBox2, LargeElementType::CatBox5},
        {"big candy",
         [](LEMgr& e) {
             e.editSecondType_large = EditSecondLargeType::BigGummy;
             e.editThirdType_BigGummy = EditThirdBigGummyType::BigCanndy1;
         },
         [](LevelConfig& l, int t) -> const LargeConfig* {
             auto* r = l.bigCandyConfigDic.Find(t);
             return r ? r->get() : nullptr;
         },
         [](LevelConfig& l) { return l.bigCandyConfigDic.Size(); }, LargeElementType::BigCandy1,
         LargeElementType::BigCandy4},
        {"gopher", [](LEMgr& e) { e.editSecondType_large = EditSecondLargeType::GopherBox; },
         [](LevelConfig& l, int t) -> const LargeConfig* {
             auto* r = l.gopherBoxConfigDic.Find(t);
             return r ? r->get() : nullptr;
         },
         [](LevelConfig& l) { return l.gopherBoxConfigDic.Size(); }, LargeElementType::None,
         LargeElementType::GopherBox},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor_->editFirstType = EditFirstType::Large;
        c.choose(*editor_);
        Click(row, 2);
        Click(row, 2);
        ASSERT_EQ(c.count(Level()), 1u);
        const LargeConfig* record = c.record(Level(), At(row, 2));
        ASSERT_TRUE(record);
        EXPECT_EQ(record->largeType, c.kind);
        EXPECT_EQ(record->areaIndexList, Square(row, 2));
        ExpectMarks(Square(row, 2), c.mark);
        // A covered cell is not labelled empty.
        EXPECT_FALSE(GridCell(row + 1, 3).none->ActiveSelf());
        row += 2;
    }
    // The previews arrive, one per record, on the anchor's cell.
    app_.Frames(30);
    EXPECT_EQ(editor_->safeBoxList.size(), 1u);
    EXPECT_EQ(editor_->snowmanList.size(), 1u);
    EXPECT_EQ(editor_->bigGummyList.size(), 1u);
    EXPECT_EQ(editor_->gopherBoxList.size(), 1u);
    EXPECT_EQ(editor_->gopherBoxList.front()->Parent(), GridCell(6, 2).commonTrans.Get());
}

// Blocks of one kind may overlap; any cell of one removes it whole and gives every cell of it back as a random
// jewel, the cells it shared too. Each redraw leaves one preview per record, however many redraws were asked for
// before the copies arrived.
TEST_F(LargeElementTest, AnyCellOfABlockRemovesItWholeAndRedrawsLeaveOnePreviewEach) {
    Choose(EditSecondLargeType::GopherBox);
    Click(3, 3);
    Click(3, 4);
    ASSERT_EQ(Level().gopherBoxConfigDic.Size(), 2u);
    ExpectMarks({At(3, 4), At(4, 5)}, LargeElementType::GopherBox);
    GopherBoxU::UpdateSprite_Edit();
    GopherBoxU::UpdateSprite_Edit();
    app_.Frames(30);
    EXPECT_EQ(editor_->gopherBoxList.size(), 2u);
    EXPECT_EQ(GridCell(3, 3).commonTrans->Children().size(), 1u);
    EXPECT_EQ(GridCell(3, 4).commonTrans->Children().size(), 1u);

    editor_->editThirdType_GopherBoxType = EditThirdGopherBoxType::Delete;
    Click(4, 4);
    app_.Frames(30);
    ASSERT_EQ(Level().gopherBoxConfigDic.Size(), 1u);
    EXPECT_TRUE(Level().gopherBoxConfigDic.Contains(At(3, 4)));
    ExpectRandomJewels(Square(3, 3));
    EXPECT_EQ(editor_->gopherBoxList.size(), 1u);
    EXPECT_TRUE(GridCell(3, 3).commonTrans->Children().empty());
}

// A cell made a hole takes every element over it away, whatever its kind and however many overlap there, and gives
// their other cells back as random jewels: no element is left standing on a hole, which repair could only log.
TEST_F(LargeElementTest, ACellMadeAHoleTakesEveryElementOverItAway) {
    BalloonBoxU::Add(At(8, 2), BallonBoxColorType::FixedFourColor);
    GopherBoxU::Add(At(3, 3));
    GopherBoxU::Add(At(3, 4));
    CakeBombU::Add(At(5, 5));
    editor_->editFirstType = EditFirstType::Terrain;
    editor_->editSecondType_terrain = EditSecondTerrainType::None;
    Click(8, 3);
    Click(4, 4);
    app_.Frames(30);
    EXPECT_TRUE(Level().oilBoxConfigDic.Empty());
    EXPECT_TRUE(Level().gopherBoxConfigDic.Empty());
    EXPECT_EQ(Level().cakeBombConfigDic.Size(), 1u) << "an element on other cells stays";
    ExpectRandomJewels({At(8, 2), At(9, 2), At(9, 3), At(3, 3), At(3, 4), At(3, 5), At(4, 3), At(4, 5)});
    for (int tile : {At(8, 3), At(4, 4)}) {
        EXPECT_TRUE(Level().GetTileConfig(tile)->IsBareTile()) << tile;
        EXPECT_EQ(Level().GetElementConfig(tile)->flexType, FlexElementType::None) << tile;
    }
    EXPECT_TRUE(editor_->balloonBoxList.empty());
    editor_->RepairMap();
    for (const std::string& line : test::LoggedMessages()) EXPECT_EQ(line.find("大型元素"), std::string::npos) << line;
}

// A block's preview stands over the middle of the cells it covers: the grid lays its cells one unit apart, where the
// board lays them a tile apart, so an offset in tiles would set a neon light a sixth of a cell off its nine cells.
TEST_F(LargeElementTest, APreviewStandsOverTheMiddleOfItsCells) {
    struct Case {
        const char* name;
        std::function<void()> place;
        std::vector<Ref<Node>> LEMgr::*previews;
        std::vector<int> cells;
    };
    const Case cases[] = {
        {"gopher box", [] { GopherBoxU::Add(At(1, 1)); }, &LEMgr::gopherBoxList, Square(1, 1)},
        {"neon light",
         [] { NeonLightU::Add(At(4, 2), NeonLightCircleColorType::FourColor, ElementColorType::Red); },
         &LEMgr::neonLightList,
         {At(4, 2), At(4, 4), At(6, 2), At(6, 4)}},
        {"upright candy",
         [] { MidCandyU::Add(At(1, 6), EditThirdMidCandyType::MiddleCanndy1); },
         &LEMgr::middleCandyList,
         {At(1, 6), At(2, 6)}},
        {"lying candy",
         [] { MidCandyU::Add(At(8, 6), EditThirdMidCandyType::MiddleCanndy2); },
         &LEMgr::middleCandyList,
         {At(8, 6), At(8, 7)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.place();
        app_.Frames(30);
        const auto& previews = editor_->*c.previews;
        ASSERT_FALSE(previews.empty());
        glm::vec2 middle(0.0f);
        for (int tile : c.cells)
            middle += glm::vec2(GridCell(TileU::GetRow(tile), TileU::GetCol(tile)).GetNode().WorldPosition());
        middle /= static_cast<float>(c.cells.size());
        const glm::vec2 shown(previews.back()->WorldPosition());
        EXPECT_NEAR(shown.x, middle.x, 0.01f);
        EXPECT_NEAR(shown.y, middle.y, 0.01f);
    }
}

// A straight kind laid along four cells of a row is drawn over those four and no further: the board lays its cells a
// tile apart and its columns and tapes reach as far, which on the grid's one unit a cell drew each half a cell
// longer than its row.
TEST_F(LargeElementTest, AStraightKindReachesAsFarAsItsCells) {
    struct Case {
        const char* name;
        void (*lay)(int, int);
        std::vector<Ref<Node>> LEMgr::*previews;
        int row;
        // Where the drawing's far end is: a column's shaft runs from its head on the drag's last cell back to its
        // first, a tape runs out of its case on the first cell to the last.
        bool reachesRight;
    };
    const Case cases[] = {
        {"candy-cane column", &ColumnU::Add_Edit, &LEMgr::tapeMeasureList, 1, true},
        {"ice crusher", &IceCrusherU::Add_Edit, &LEMgr::iceCrusherList, 3, true},
        {"stone column", &StoneColumnU::Add_Edit, &LEMgr::stoneColumnList, 5, true},
        {"tape measure", &TapeMeasure2U::Add_Edit, &LEMgr::tapeMeasure2List, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Laid from the fifth cell of the row to the second.
        c.lay(At(c.row, 5), At(c.row, 2));
        app_.Frames(30);
        const auto& previews = editor_->*c.previews;
        ASSERT_EQ(previews.size(), 1u);
        float left = 1e9f, right = -1e9f;
        for (Renderable* drawn : previews.front()->GetAllInChildren<Renderable>()) {
            const Rect bounds = drawn->WorldBounds();
            if (bounds.Size() == glm::vec2(0.0f)) continue;
            left = std::min(left, bounds.min.x);
            right = std::max(right, bounds.max.x);
        }
        const float second = GridCell(c.row, 2).GetNode().WorldPosition().x;
        const float fifth = GridCell(c.row, 5).GetNode().WorldPosition().x;
        const float half = (fifth - second) / 6.0f;
        // The part of a shaft or a tape beyond its head or case is cut by the piece's own mask: only the far end is
        // measured.
        if (c.reachesRight) {
            EXPECT_NEAR(right, fifth + half, half * 0.1f);
        } else {
            EXPECT_NEAR(left, second - half, half * 0.1f);
        }
    }
}

// A block or candy whose cells would reach past the board's edge is refused with a tip and changes nothing, where
// it used to be stored with cells that no board has.
TEST_F(LargeElementTest, AnElementReachingPastTheBoardIsRefused) {
    struct Case {
        const char* name;
        std::function<void()> place;
        int row, col;
    };
    const Case cases[] = {
        {"gopher on the last row", [] { GopherBoxU::Add(At(10, 4)); }, 10, 4},
        {"safe on the last column", [] { SafeBoxU::Add(At(4, 8), EditThirdSafeBoxType::SafeBox1); }, 4, 8},
        {"neon light two columns from the edge",
         [] { NeonLightU::Add(At(2, 7), NeonLightCircleColorType::FourColor, ElementColorType::Red); }, 2, 7},
        {"upright candy on the last row", [] { MidCandyU::Add(At(10, 2), EditThirdMidCandyType::MiddleCanndy1); }, 10,
         2},
        {"lying candy on the last column", [] { MidCandyU::Add(At(5, 8), EditThirdMidCandyType::MiddleCanndy2); }, 5,
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.place();
        ExpectTip("超出棋盘边缘！");
        ExpectRandomJewels({At(c.row, c.col)});
    }
    EXPECT_TRUE(Level().gopherBoxConfigDic.Empty());
    EXPECT_TRUE(Level().safeBoxConfigDic.Empty());
    EXPECT_TRUE(Level().neonLightConfigDic.Empty());
    EXPECT_TRUE(Level().midCandyConfigDic.Empty());
}

// A lying candy covers the clicked cell and the one to its right and its preview lies turned; two neon lights may
// not share a cell, while a neon light over a safe is stored.
TEST_F(LargeElementTest, ALyingCandyTurnsAndNeonLightsMayNotOverlap) {
    Choose(EditSecondLargeType::MidCandy);
    editor_->editThirdType_MidCandy = EditThirdMidCandyType::MiddleCanndy2;
    Click(1, 1);
    auto* candy = Level().midCandyConfigDic.Find(At(1, 1));
    ASSERT_TRUE(candy);
    EXPECT_EQ((*candy)->directionType, DirectionType::Horizontal);
    EXPECT_EQ((*candy)->largeType, LargeElementType::MidCandy2);
    EXPECT_EQ((*candy)->areaIndexList, (std::vector<int>{At(1, 1), At(1, 2)}));
    ExpectMarks({At(1, 1), At(1, 2)}, LargeElementType::MidCandy2);
    app_.Frames(30);
    ASSERT_EQ(editor_->middleCandyList.size(), 1u);
    EXPECT_NEAR(editor_->middleCandyList.front()->WorldRotationZ(), 90.0f, 0.01f);

    NeonLightU::Add(At(4, 2), NeonLightCircleColorType::FiveColor, ElementColorType::Blue);
    NeonLightU::Add(At(6, 4), NeonLightCircleColorType::FourColor, ElementColorType::Red);
    ExpectTip("元素重合啦！");
    EXPECT_EQ(Level().neonLightConfigDic.Size(), 1u);
    SafeBoxU::Add(At(7, 5), EditThirdSafeBoxType::SafeBox1);
    NeonLightU::Add(At(7, 5), NeonLightCircleColorType::SingleColor, ElementColorType::Green);
    EXPECT_EQ(Level().neonLightConfigDic.Size(), 2u);
    ExpectMarks(Square(7, 5), LargeElementType::NeonLight);
}

// The straight kinds lie on one row or column of two cells at least, one per start cell; the tape's preview is the
// one that runs its way, and a crusher may not start where a candy-cane column does.
TEST_F(LargeElementTest, StraightKindsLieInLineFromTheirOwnStart) {
    StoneColumnU::Add_Edit(At(1, 1), At(2, 2));
    ExpectTip("石柱只能放在一条直线上！");
    StoneColumnU::Add_Edit(At(1, 1), At(1, 1));
    ExpectTip("至少2格");
    StoneColumnU::Add_Edit(At(1, 1), At(1, 4));
    StoneColumnU::Add_Edit(At(1, 1), At(4, 1));
    ExpectTip("这个位置石柱已存在！");
    StoneColumnU::Add_Edit(At(1, 2), At(1, 4));
    ASSERT_EQ(Level().stoneColumnDic.Size(), 2u);
    EXPECT_EQ((*Level().stoneColumnDic.Find(At(1, 1)))->areaIndexList,
              (std::vector<int>{At(1, 1), At(1, 2), At(1, 3), At(1, 4)}));
    ExpectMarks({At(1, 1), At(1, 4)}, LargeElementType::StoneColumn);

    ColumnU::Add_Edit(At(3, 0), At(3, 3));
    IceCrusherU::Add_Edit(At(3, 0), At(6, 0));
    ExpectTip("这个位置糖柱已存在！");
    EXPECT_TRUE(Level().iceCrusherDic.Empty());

    TapeMeasure2U::Add_Edit(At(9, 6), At(6, 6));
    auto* tape = Level().tapeMeasure2Dic.Find(At(9, 6));
    ASSERT_TRUE(tape);
    EXPECT_EQ((*tape)->Direction, DirectionType::Up);
    EXPECT_EQ((*tape)->areaIndexList.front(), At(9, 6));
    app_.Frames(30);
    ASSERT_EQ(editor_->tapeMeasure2List.size(), 1u);
    EXPECT_EQ(editor_->tapeMeasure2List.front()->Name(), "TapeMeasure2_Up");
    EXPECT_EQ(editor_->tapeMeasureList.size(), 1u);
    EXPECT_EQ(editor_->stoneColumnList.size(), 2u);

    // A click with the straight kinds' Add does nothing: they are laid by dragging.
    Choose(EditSecondLargeType::TapeMeasure);
    Click(8, 2);
    EXPECT_EQ(Level().columnDic.Size(), 1u);
    editor_->editThirdType_tapeMeasure = EditThirdTapeMeasureType::Delete;
    Click(3, 2);
    EXPECT_TRUE(Level().columnDic.Empty());
    ExpectRandomJewels({At(3, 0), At(3, 3)});
}

// A punch box covers its start and the neighbour towards the drag's end, whatever the drag's length.
TEST_F(LargeElementTest, APunchBoxTakesItsStartAndOneNeighbour) {
    PunchBoxU::Add_Edit(At(4, 6), At(4, 2), LevelCollectType::JewelGreen);
    auto* box = Level().punchBoxConfigDic.Find(At(4, 6));
    ASSERT_TRUE(box);
    EXPECT_EQ((*box)->areaIndexList, (std::vector<int>{At(4, 6), At(4, 5)}));
    EXPECT_EQ((*box)->collectType, LevelCollectType::JewelGreen);
    EXPECT_EQ((*box)->collectCount, 20);
    EXPECT_EQ((*box)->collectPriority, 1);
    ExpectMarks({At(4, 6), At(4, 5)}, LargeElementType::PunchBox);
    PunchBoxU::Add_Edit(At(4, 6), At(7, 6), LevelCollectType::JewelRed);
    ExpectTip("这个位置拳击盒子已存在！");
    PunchBoxU::Add_Edit(At(2, 2), At(3, 3), LevelCollectType::JewelRed);
    ExpectTip("拳击盒子需要相邻的两格！");
    PunchBoxU::Add_Edit(At(0, 3), At(-1, 3), LevelCollectType::JewelRed);
    ExpectTip("拳击盒子最终格超出地图！");
    EXPECT_EQ(Level().punchBoxConfigDic.Size(), 1u);
    app_.Frames(30);
    ASSERT_EQ(editor_->punchBoxList.size(), 1u);
    EXPECT_EQ(glm::vec2(editor_->punchBoxList.front()->WorldPosition()),
              glm::vec2(GridCell(4, 6).GetNode().WorldPosition()));
}

// A train grows only from its end cell, straight on or turned, never straight back; a drag from its start cell is
// refused, one from its middle lays another train. It is saved and read back as laid, and goes whole.
TEST_F(LargeElementTest, ATrainGrowsFromItsEndAndIsSavedAsLaid) {
    TrainU::Add_Edit(At(2, 1), At(2, 5));
    auto* found = Level().trainConfigDic.Find(At(2, 1));
    ASSERT_TRUE(found);
    const std::shared_ptr<TrainConfig> train = *found;
    EXPECT_EQ(train->cornerIndexList, (std::vector<int>{At(2, 1), At(2, 5)}));
    EXPECT_EQ(train->areaIndexList.size(), 5u);
    TrainU::Add_Edit(At(2, 5), At(2, 7));
    EXPECT_EQ(train->cornerIndexList, (std::vector<int>{At(2, 1), At(2, 7)}));
    EXPECT_EQ(train->areaIndexList.size(), 7u);
    TrainU::Add_Edit(At(2, 7), At(5, 7));
    EXPECT_EQ(train->cornerIndexList, (std::vector<int>{At(2, 1), At(2, 7), At(5, 7)}));
    ASSERT_EQ(train->areaIndexList.size(), 10u);
    EXPECT_EQ(train->areaIndexList.back(), At(5, 7));
    TrainU::Add_Edit(At(5, 7), At(3, 7));
    ExpectTip("小火车续接不能重叠！");
    TrainU::Add_Edit(At(2, 1), At(0, 1));
    ExpectTip("这个位置小火车已存在！");
    TrainU::Add_Edit(At(2, 1), At(3, 2));
    ExpectTip("小火车只能放在一条直线上！");
    EXPECT_EQ(train->areaIndexList.size(), 10u);
    ExpectMarks(train->areaIndexList, LargeElementType::Train);
    // From the middle of the rail: a second train over it.
    TrainU::Add_Edit(At(2, 3), At(6, 3));
    EXPECT_EQ(Level().trainConfigDic.Size(), 2u);
    TrainU::Remove_Edit(At(6, 3));
    app_.Frames(30);
    EXPECT_EQ(editor_->trainList.size(), 1u);

    ASSERT_TRUE(editor_->SaveLevel());
    auto parsed = Json::Parse(Read(SavedFile(4400)));
    ASSERT_TRUE(parsed);
    auto reread = LevelConfig::LoadLevelConfig(*parsed.value, 4400);
    ASSERT_TRUE(reread);
    auto* saved = reread->trainConfigDic.Find(At(2, 1));
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)->cornerIndexList, train->cornerIndexList);
    EXPECT_EQ((*saved)->areaIndexList, train->areaIndexList);
    EXPECT_EQ(reread->GetElementConfig(5, 7)->largeType, LargeElementType::Train);

    Choose(EditSecondLargeType::Train);
    editor_->editThirdType_Train = EditThirdTrainType::Delete;
    Click(4, 7);
    EXPECT_TRUE(Level().trainConfigDic.Empty());
    ExpectRandomJewels({At(2, 1), At(2, 7), At(5, 7)});
}

// A drag with a laying tool draws its line from the start and lays the obstacle on the cell it ends over; a drag
// that ends off the grid's cells leaves no line and lays nothing.
TEST_F(LargeElementTest, ADragLaysFromItsCellToTheCellItEndsOver) {
    Choose(EditSecondLargeType::Train);
    editor_->editThirdType_Train = EditThirdTrainType::Add;
    LEGridItem& start = GridCell(2, 1);
    PointerEventData event;
    start.OnBeginDrag(event);
    ASSERT_TRUE(start.lineRendererObj);
    event.current = Ref<Node>(*GridCell(2, 5).text_Random);
    start.OnEndDrag(event);
    EXPECT_FALSE(start.lineRendererObj);
    ASSERT_TRUE(Level().trainConfigDic.Contains(At(2, 1)));
    EXPECT_EQ((*Level().trainConfigDic.Find(At(2, 1)))->areaIndexList.size(), 5u);

    LEGridItem& other = GridCell(6, 1);
    other.OnBeginDrag(event);
    event.current = Ref<Node>(editor_->GetNode());
    other.OnEndDrag(event);
    EXPECT_FALSE(other.lineRendererObj);
    EXPECT_EQ(Level().trainConfigDic.Size(), 1u);
}

// The options that set target cells or open a dialog, and the kinds a click leaves alone.
TEST_F(LargeElementTest, AClickSetsTargetCellsAndOpensTheDialogOfTheElementUnderIt) {
    World& world = app_.GetEngine().GetWorld();
    auto panel = [&](const char* name) -> Node& {
        Node& node = world.CreateNode(name, &editor_->GetNode());
        node.SetActive(false);
        return node;
    };
    Node& trainPanel = panel("Train");
    Node& candyPanel = panel("BigCandy");
    editor_->trainConfigPanel = Ref<Node>(trainPanel);
    editor_->bigGummyConfigPanel = Ref<Node>(candyPanel);

    Choose(EditSecondLargeType::BigFishTank);
    Click(5, 5);
    ExpectRandomJewels({At(5, 5)});

    BigCandyU::Add(At(1, 1), EditThirdBigGummyType::BigCanndy2);
    Choose(EditSecondLargeType::BigGummy);
    editor_->editThirdType_BigGummy = EditThirdBigGummyType::Config;
    Click(3, 3);
    EXPECT_FALSE(candyPanel.ActiveSelf());
    Click(2, 2);
    EXPECT_TRUE(candyPanel.ActiveSelf());
    ObserverMgr::Notify_WithArray("关闭大软糖配置面板");

    TrainU::Add_Edit(At(6, 0), At(6, 4));
    TrainU::Add_Edit(At(6, 4), At(9, 4));
    Choose(EditSecondLargeType::Train);
    editor_->editThirdType_Train = EditThirdTrainType::Config;
    Click(6, 2);
    EXPECT_FALSE(trainPanel.ActiveSelf());
    Click(6, 4);
    EXPECT_TRUE(trainPanel.ActiveSelf());
    ObserverMgr::Notify_WithArray("关闭小火车配置面板");

    // The candies share the cells they keep clear of; a candy's delete takes the clicked cell's entry with it.
    Choose(EditSecondLargeType::MidCandy);
    editor_->editThirdType_MidCandy = EditThirdMidCandyType::AddExceptTarget;
    Click(8, 7);
    Choose(EditSecondLargeType::BigGummy);
    editor_->editThirdType_BigGummy = EditThirdBigGummyType::AddExceptTarget;
    Click(8, 8);
    EXPECT_EQ(Level().bigCandyExceptTargetAreaDic.Size(), 2u);
    Choose(EditSecondLargeType::MidCandy);
    editor_->editThirdType_MidCandy = EditThirdMidCandyType::Delete;
    Click(8, 8);
    EXPECT_EQ(Level().bigCandyExceptTargetAreaDic.Size(), 1u);

    Choose(EditSecondLargeType::Incubator);
    editor_->editThirdType_Incubator = EditThirdIncubatorType::AddFirstTarget;
    Click(0, 8);
    editor_->editThirdType_Incubator = EditThirdIncubatorType::AddSecondTarget;
    Click(0, 8);
    auto* area = Level().incubatorTargetAreaDic.Find(At(0, 8));
    ASSERT_TRUE(area);
    EXPECT_EQ((*area)->areaType, TargetAreaType::SecondArea);
    app_.Frames(30);
    EXPECT_EQ(editor_->incubatorTargetAreaList.size(), 1u);
    EXPECT_EQ(editor_->bigGummyTargetAreaList.size(), 1u);
    IncubatorU::SetTargetAreaEnable_Edit(false);
    EXPECT_FALSE(editor_->incubatorTargetAreaList.front()->ActiveSelf());
}

// Repair keeps the first claim on a shared cell, gives each cell its record's mark (also when a delete of an
// overlapping element took the mark off the record's first cell), drops marks no record claims, and keys an
// entrance's weights under its tile.
TEST_F(LargeElementTest, RepairMakesTheMarksAgreeWithTheRecords) {
    GopherBoxU::Add(At(1, 1));
    CakeBombU::Add(At(5, 5));
    editor_->RepairMap();
    for (const std::string& line : test::LoggedMessages()) EXPECT_EQ(line.find("大型元素"), std::string::npos) << line;

    // A gopher box over a bottle box's first cell: the gopher's delete leaves that cell unmarked.
    BottleBoxU::Add(At(3, 4));
    GopherBoxU::Add(At(3, 3));
    GopherBoxU::Remove(At(3, 3));
    ExpectRandomJewels({At(3, 4), At(4, 4)});
    // A bottle box over the cake bomb's cells: the bottle box comes first and keeps them.
    BottleBoxU::Add(At(5, 6));
    // A mark that no record claims, and a jewel on a rightly marked cell.
    Cell(9, 0)->largeType = LargeElementType::IceCrusher;
    Cell(6, 5)->flexType = FlexElementType::Jewel_Red;
    test::ExpectLoggedErrors(
        {"大型元素BottleBox：覆盖区域元素的区域标记错误None - 3004!",
         "大型元素BottleBox：覆盖区域元素的区域标记错误None - 4004!", "有大型元素冲突格 BottleBox CakeBomb：5006",
         "有大型元素冲突格 BottleBox CakeBomb：6006",
         "大型元素CakeBomb：覆盖区域元素的区域标记正确但是有意外元素 FlexElementType:Jewel_Red - 6005!",
         "大型元素检查 错误：5 警告：1"});
    editor_->RepairMap();
    ExpectMarks(Square(3, 4), LargeElementType::BottleBox);
    ExpectMarks(Square(5, 6), LargeElementType::BottleBox);
    ExpectMarks({At(5, 5), At(6, 5)}, LargeElementType::CakeBomb);
    EXPECT_EQ(Cell(9, 0)->largeType, LargeElementType::None);
}

// Every shipped level, in both layouts, already has the marks its obstacles give their cells: test play's repair
// changes nothing in it.
TEST_F(LargeElementTest, RepairFindsNothingToMendInAShippedLevel) {
    int read = 0;
    for (int id = 1; id <= PlayerData::kLastLevelId; ++id)
        for (const std::string folder : {"Configs/Level/", "Configs/Level_B/"}) {
            const std::string path = folder + std::to_string(id);
            std::optional<LevelDocumentRead> answer;
            FileDBU::LoadJson_From_File_Async(path, [&answer](LevelDocumentRead done) { answer = std::move(done); });
            for (int frame = 0; frame < 30 && !answer; ++frame) app_.Frames(1);
            auto level =
                answer && answer->document ? LevelConfig::TryLoadLevelConfig(*answer->document, id, path) : nullptr;
            if (!level) continue;
            ++read;
            editor_->levelConfig = level;
            editor_->editMapRow = level->mapRow;
            editor_->editMapCol = level->mapCol;
            const size_t before = test::LoggedMessages().size();
            editor_->RepairMap();
            const auto messages = test::LoggedMessages();
            for (size_t i = before; i < messages.size(); ++i) ADD_FAILURE() << path << ": " << messages[i];
        }
    EXPECT_GT(read, 1000);
}

TEST_F(LargeElementTest, RepairLogsNoSummaryForStrayMarksAloneAndRekeysEntranceWeights) {
    Cell(9, 0)->largeType = LargeElementType::IceCrusher;
    auto single = std::make_shared<EntranceCustomChanceConfig>();
    single->tileIndexList = {7};
    auto shared = std::make_shared<EntranceCustomChanceConfig>();
    shared->tileIndexList = {1, 2};
    auto group = std::make_shared<EntranceCustomChanceConfig>();
    group->tileIndexList = {3};
    Level().entranceCustomChanceConfigDic.Clear();
    Level().entranceCustomChanceConfigDic.Set(5, single);
    Level().entranceCustomChanceConfigDic.Set(1, shared);
    Level().entranceCustomChanceConfigDic.Set(100001, group);
    test::ExpectLoggedErrors(
        {"修复入口概率配置错误索引 5=>7", "存在不分组的入口概率配置且多个tileIndex共用一个配置的错误！"});
    editor_->RepairMap();
    EXPECT_EQ(Cell(9, 0)->largeType, LargeElementType::None);
    for (const std::string& line : test::LoggedMessages()) EXPECT_EQ(line.find("大型元素检查"), std::string::npos);
    const auto& entries = Level().entranceCustomChanceConfigDic;
    EXPECT_FALSE(entries.Contains(5));
    ASSERT_TRUE(entries.Contains(7));
    EXPECT_EQ(*entries.Find(7), single);
    EXPECT_EQ(*entries.Find(1), shared);
    EXPECT_EQ(*entries.Find(100001), group);
}

}  // namespace
}  // namespace vr
