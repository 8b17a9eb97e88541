// The ground layer on small boards of real templates: the blanket's layers and joined frame, the photo it frees, the
// carpet's and flower floor's joined art, and the origami's unfolding.
#include "board/grid/GroundU.h"
#include "board/grid/Tile.h"
#include "core/AddressU.h"
#include "core/ObserverMgr.h"
#include "core/ScreenU.h"
#include "elements/GenCommonAni.h"
#include "elements/layers/Blanket.h"
#include "elements/layers/Carpet.h"
#include "elements/layers/FlowerFloor.h"
#include "elements/layers/GlassPaper.h"
#include "elements/layers/Origami.h"
#include "elements/main/CottonCandyMaker.h"
#include "elements/main/FlowerPot.h"
#include "elements/main/GenFlowerFloorToDoAni.h"
#include "engine/scene/World.h"
#include "play/MapDestroyU.h"
#include "play/PlayBoard.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/specials/PlaneTargetU.h"
#include "support/TestLog.h"

namespace vr::test {
namespace {

using Piece = FrameCorner::Piece;

class GroundTest : public PlayBoardTest {
protected:
    // The screen size is a parameter so that a derived fixture can repeat the same checks on a
    // screen where the board is drawn smaller.
    explicit GroundTest(glm::ivec2 size = {1080, 1920}) : PlayBoardTest(size) {}

    // A ground of the kind from its pool, warmed, on the cell and registered there.
    template <typename T>
    T& PutGround(GroundType type, int row, int col) {
        Node* node = pools_->GetGroundPool(type)->ApplyObject(true);
        auto* ground = node ? node->Get<T>() : nullptr;
        EXPECT_NE(ground, nullptr) << static_cast<int>(type);
        ground->groundType = type;
        // Loading is asked for and finished before Init, so the ground's art is in place when the
        // tests look at it.
        ground->Preload();
        LetPoolsLoad();
        const int index = TileU::GetIndex(row, col);
        ground->Init(index);
        // Neighbours find a ground through its tile, so it joins nothing until this is set. The
        // joined art is not redrawn here: a test has to refresh it once its grounds are placed.
        TileMgr::GetTile(index)->groundSprite = ground;
        return *ground;
    }
    // Refreshes every blanket, as the board does after it is built.
    void RefreshBlankets() {
        // Run this after the last blanket is placed, since a corner's piece depends on the cells
        // around it. Missing tiles and grounds of other kinds are passed over.
        for (Tile* tile : TileMgr::TileList())
            if (auto* blanket = tile ? dynamic_cast<Blanket*>(tile->groundSprite.Get()) : nullptr) blanket->Refresh();
    }
};

// The three flags say whether the neighbours beside, above or below, and across the corner are of
// the same kind. The two pieces are what the frame and the carpet should show for them.
struct CornerCase {
    bool side, vertical, diagonal;
    Piece snow, carpet;
    // Where the blanket's lower-left corner stands, in quarter cells: its edges reach over a whole cell.
    glm::vec2 snowAt;
};

// A frame corner and a carpet corner stand by half their piece's size, in the units of the cell they belong to:
// the board's own scale, smaller on a tablet, moves them with the cell and must not move them again.
void CheckCornersPickTheirPieceAndStandByItsSize(Blanket& blanket, Carpet& carpet) {
    // Both kinds share the table but for the diagonal alone: the frame draws its outer corner there, the carpet a
    // piece that reaches towards the diagonal carpet.
    const CornerCase cases[] = {
        {false, false, false, Piece::Outer, Piece::Outer, {-1, -1}},
        {false, false, true, Piece::Outer, Piece::Diagonal, {-1, -1}},
        {true, false, false, Piece::Side, Piece::Side, {-2, -1}},
        {false, true, false, Piece::Vertical, Piece::Vertical, {-1, -2}},
        {true, true, false, Piece::Inner, Piece::Inner, {-1, -1}},
        {true, true, true, Piece::Full, Piece::Full, {-1, -1}},
        {true, false, true, Piece::Nothing, Piece::Nothing, {0, 0}},
        {false, true, true, Piece::Nothing, Piece::Nothing, {0, 0}},
    };
    // A corner at {-2, -1} therefore stands at x = -0.58 and y = -0.29 in its cell.
    const float quarter = 0.29f;  // half a corner piece, a quarter of a cell
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << c.vertical << c.diagonal);
        FrameCorner& snow = *blanket.backLeftDown;
        // The same corner object runs through the whole table, so a case also has to replace the
        // piece and position the case before it left. For Nothing that means going back to 0, 0.
        snow.Init(c.side, c.vertical, c.diagonal);
        EXPECT_EQ(snow.Shown(), c.snow);
        EXPECT_NEAR(snow.GetNode().LocalPosition().x, c.snowAt.x * quarter, 1e-5f);
        EXPECT_NEAR(snow.GetNode().LocalPosition().y, c.snowAt.y * quarter, 1e-5f);
        // This is the carpet's upper right corner, so its offset is positive, while the blanket's
        // lower left one goes to the negative side.
        carpet.rightUp->Init(c.side, c.vertical, c.diagonal, 0);
        EXPECT_EQ(carpet.rightUp->Shown(), c.carpet);
        if (c.carpet != Piece::Nothing) {
            EXPECT_NEAR(carpet.rightUp->GetNode().LocalPosition().x, quarter, 1e-5f);
        }
    }
}

TEST_F(GroundTest, CornersPickTheirPieceFromTheNeighboursAndStandByItsSize) {
    Board({"RG"});
    CheckCornersPickTheirPieceAndStandByItsSize(PutGround<Blanket>(GroundType::Blanket1, 0, 0),
                                                PutGround<Carpet>(GroundType::Carpet, 0, 1));
}

class GroundOnTabletTest : public GroundTest {
protected:
    GroundOnTabletTest() : GroundTest({1536, 2048}) {}
};

TEST_F(GroundOnTabletTest, CornersStandByTheirSizeOnTheSmallerBoard) {
    // Without a scale below 1 this test would repeat the phone test and show nothing about
    // scaling.
    ASSERT_LT(ScreenU::GetPadMapScale(), 1.0f) << "a tablet shows the board smaller";
    Board({"RG"});
    CheckCornersPickTheirPieceAndStandByItsSize(PutGround<Blanket>(GroundType::Blanket1, 0, 0),
                                                PutGround<Carpet>(GroundType::Carpet, 0, 1));
}

TEST_F(GroundTest, ATwoLayerBlanketLosesItsVelvetThenBreaksAndLeavesItsCell) {
    Board({"RGB", "GBR"});
    Blanket& blanket = PutGround<Blanket>(GroundType::Blanket2, 0, 1);
    // The neighbour also has two layers, so both its frame and its velvet start out joined to the
    // blanket that is hit.
    Blanket& neighbour = PutGround<Blanket>(GroundType::Blanket2, 0, 2);
    RefreshBlankets();
    ASSERT_EQ(blanket.ShowHp(), 2);
    EXPECT_TRUE(blanket.back2->ActiveSelf());
    // Joined on the right: the second layer's lower-right corner has a side neighbour there.
    EXPECT_EQ(blanket.backRightDown2->Shown(), Piece::Side);

    EXPECT_TRUE(blanket.Attacked());
    EXPECT_EQ(blanket.ShowHp(), 1);
    EXPECT_EQ(blanket.Hp(), 1) << "the ground's Hp follows what it shows";
    EXPECT_FALSE(blanket.back2->ActiveSelf());
    // The neighbour has no blanket below it, so its left join was the one thing that kept this
    // corner from being Outer. It redraws during the hit: nobody calls RefreshBlankets again.
    EXPECT_EQ(neighbour.backLeftDown2->Shown(), Piece::Outer)
        << "the neighbour's velvet no longer joins a one-layer blanket";
    EXPECT_EQ(TileMgr::GetGround(blanket.tileIndex), &blanket);

    EXPECT_TRUE(blanket.Attacked());
    EXPECT_EQ(blanket.ShowHp(), 0);
    EXPECT_EQ(TileMgr::GetGround(blanket.tileIndex), nullptr) << "no later hit may reach it";
    EXPECT_FALSE(blanket.GetNode().ActiveSelf()) << "back in its pool";
    EXPECT_EQ(neighbour.backLeftDown->Shown(), Piece::Outer) << "the frame closes where it was";
}

TEST_F(GroundTest, APhotoLeavesWithTheLastLayerOverItsAreaAndNotBefore) {
    Board({"RGB", "GBR", "BRG"});
    // A photo one column wide and two rows tall, under a two-layer blanket and a one-layer one.
    Blanket& top = PutGround<Blanket>(GroundType::Blanket2, 0, 0);
    Blanket& bottom = PutGround<Blanket>(GroundType::Blanket1, 1, 0);
    Node* node = pools_->GetGroundPool(GroundType::ZhaoPian)->ApplyObject(true);
    auto* photo = node->Get<GlassPaper>();
    ASSERT_NE(photo, nullptr);
    // Vertical from cell 0, the photo covers rows 0 and 1 of column 0, which is where the two
    // blankets lie.
    photo->Init({.Type = ZhaoPianType::ZhaoPian1, .Direction = DirectionType::Vertical}, MapU::GetTilePosition(0));
    logic_->glassPaperDic.Set(0, photo);
    EXPECT_EQ(photo->currentPhoto.Get(), photo->photo_1_2.Get());
    // The answer is the photo's index in glassPaperDic, or -1 for a cell that no photo covers.
    EXPECT_EQ(GlassPaperU::getPhotoIndexByTileIndex(TileU::GetIndex(1, 0)), 0);
    EXPECT_EQ(GlassPaperU::getPhotoIndexByTileIndex(TileU::GetIndex(0, 1)), -1);

    // Three layers lie over the photo, one below and two on top. After these two hits the top
    // blanket still has one, so the photo has to stay.
    bottom.Attacked();
    top.Attacked();
    EXPECT_TRUE(logic_->glassPaperDic.Find(0)) << "a layer is still over the photo";
    top.Attacked();
    EXPECT_FALSE(logic_->glassPaperDic.Find(0)) << "released once, by the hit that bared it";
    // The Ref turns false once the node is destroyed, which a raw pointer could not tell.
    Ref<Node> leaving = node;
    app_.Seconds(0.2);
    EXPECT_GT(node->LocalScale().x, 1.2f) << "it grows first";
    app_.Seconds(0.3);
    EXPECT_FALSE(leaving) << "the photo goal is not wanted here: it goes without flying";
}

TEST_F(GroundTest, AWantedPhotoGrowsThenFliesAndCountsOnArrival) {
    Board({"RGB", "GBR"});
    // The goal has to be in the level before the cover breaks, because the photo then flies to it
    // instead of just vanishing.
    logic_->levelConfig->levelTargetConfig->levelTargetList.push_back(std::make_shared<LevelTarget>(LevelTarget{
        .targetType = LevelTargetType::Collect, .collectType = LevelCollectType::ZhaoPian, .collectCount = 1}));
    Blanket& cover = PutGround<Blanket>(GroundType::Blanket1, 0, 0);
    // The photo will cover columns 0 and 1 of the top row. This blanket is broken before the photo
    // is registered, which leaves the cover's single layer as the last one over it.
    PutGround<Blanket>(GroundType::Blanket1, 0, 1).Attacked();
    Node* node = pools_->GetGroundPool(GroundType::ZhaoPian)->ApplyObject(true);
    auto* photo = node->Get<GlassPaper>();
    photo->Init({.Type = ZhaoPianType::ZhaoPian1, .Direction = DirectionType::Horizontal}, MapU::GetTilePosition(0));
    EXPECT_EQ(photo->currentPhoto.Get(), photo->photo_2_1.Get());
    logic_->glassPaperDic.Set(0, photo);
    cover.Attacked();
    float largest = 0;
    // The peak is short, so the scale is read after every frame. One reading at the end could miss
    // the part above 2.
    for (int frame = 0; frame < 24; ++frame) {
        app_.Frames(1);
        largest = std::max(largest, node->LocalScale().x);
    }
    // Twice its size in 0.35 s, springing a little past it.
    EXPECT_GE(largest, 2.0f);
    EXPECT_LT(largest, 2.25f);
    // movingGoals marks the photo as in flight while the collected count is still 0. On arrival
    // the two change over: 0 moving, 1 collected.
    EXPECT_EQ(logic_->movingGoals, 1) << "on its way";
    EXPECT_EQ(LevelTargetMgr::GetAlreadyCollectCount(LevelCollectType::ZhaoPian), 0);
    Ref<Node> flying = node;
    app_.Seconds(0.55);
    EXPECT_FALSE(flying);
    EXPECT_EQ(logic_->movingGoals, 0);
    EXPECT_EQ(LevelTargetMgr::GetAlreadyCollectCount(LevelCollectType::ZhaoPian), 1) << "counted as it arrives";
}

TEST_F(GroundTest, AMatchOnBlanketsWearsALayerOffEach) {
    Board({"RRRG", "GBYB"});
    for (int col = 0; col < 3; ++col) At(0, col)->Preload();
    // Two layers here and one beside it, with the third matched cell left bare: the same match
    // must leave 1, remove the other blanket, and cope with a cell that has no ground.
    Blanket& left = PutGround<Blanket>(GroundType::Blanket2, 0, 0);
    Blanket& middle = PutGround<Blanket>(GroundType::Blanket1, 0, 1);
    ASSERT_TRUE(logic_->CheckMatchAndClear(true, false, false));
    app_.Seconds(0.5);
    EXPECT_EQ(left.ShowHp(), 1);
    EXPECT_EQ(middle.ShowHp(), 0);
    EXPECT_EQ(TileMgr::GetGround(middle.tileIndex), nullptr);
    EXPECT_EQ(TileMgr::GetGround(left.tileIndex), &left);
}

TEST_F(GroundTest, PhotoAreasFollowTheirSizeAndDirection) {
    struct Case {
        ZhaoPianType type;
        DirectionType direction;
        size_t rows, cols;
    };
    // The size named by the type is turned by the direction: ZhaoPian1 is 2 rows by 1 column
    // standing and 1 by 2 lying. A direction that is neither gives no cells.
    const Case cases[] = {{ZhaoPianType::ZhaoPian1, DirectionType::Vertical, 2, 1},
                          {ZhaoPianType::ZhaoPian1, DirectionType::Horizontal, 1, 2},
                          {ZhaoPianType::ZhaoPian3, DirectionType::Horizontal, 3, 4},
                          {ZhaoPianType::ZhaoPian2, DirectionType::Vertical, 3, 2},
                          {ZhaoPianType::ZhaoPian2, DirectionType::Up, 0, 0}};
    for (const auto& c : cases) {
        // 1002 is row 1, column 2. For the 3 by 4 photo the last cell is row 1 + 3 - 1 = 3, column
        // 2 + 4 - 1 = 5.
        const auto cells = GlassPaperU::GetPhotoAreaIndex({.Type = c.type, .Direction = c.direction}, 1002);
        ASSERT_EQ(cells.size(), c.rows * c.cols);
        // An empty list has no front or back to read.
        if (cells.empty()) continue;
        EXPECT_EQ(cells.front(), 1002);
        EXPECT_EQ(cells.back(), TileU::GetIndex(1 + static_cast<int>(c.rows) - 1, 2 + static_cast<int>(c.cols) - 1));
    }
}

TEST_F(GroundTest, CarpetJoinsItsNeighboursOrStandsAlone) {
    Board({"RGB", "GBR", "BRG"});
    Carpet& centre = PutGround<Carpet>(GroundType::Carpet, 1, 1);
    centre.RefreshTile();
    EXPECT_TRUE(centre.singleObj->ActiveSelf()) << "a lone cell is a rug of its own";
    EXPECT_FALSE(centre.occlusionObject->ActiveSelf());

    // With the four diagonals alone, each corner of the centre sees no side, no vertical and a
    // diagonal neighbour, which is the case that gives the Diagonal piece.
    for (auto [r, c] : {std::pair{0, 0}, {0, 2}, {2, 0}, {2, 2}}) PutGround<Carpet>(GroundType::Carpet, r, c);
    centre.RefreshTile();
    EXPECT_FALSE(centre.singleObj->ActiveSelf());
    EXPECT_TRUE(centre.occlusionObject->ActiveSelf()) << "joined only at its four corners";
    EXPECT_EQ(centre.leftUp->Shown(), Piece::Diagonal);

    Carpet& right = PutGround<Carpet>(GroundType::Carpet, 1, 2);
    centre.RefreshTile();
    EXPECT_FALSE(centre.occlusionObject->ActiveSelf());
    // For this corner the side cell (1, 2) and the diagonal cell (0, 2) have carpet, and the
    // vertical cell (0, 1) has none. The upper left corner still has its diagonal alone.
    EXPECT_EQ(centre.rightUp->Shown(), Piece::Nothing) << "a side and its diagonal without the other side";
    EXPECT_EQ(centre.leftUp->Shown(), Piece::Diagonal);
    right.RefreshTile();
    // From cell (1, 2), the side (1, 1) and the vertical (2, 2) have carpet and the diagonal (2,
    // 1) has none, so the piece is Inner. On the right there is no column 3, so the vertical join
    // is left alone.
    EXPECT_EQ(right.leftDown->Shown(), Piece::Inner) << "its lower left neighbour has none";
    EXPECT_EQ(right.rightDown->Shown(), Piece::Vertical) << "the board ends on its right";

    EXPECT_TRUE(centre.Attacked()) << "a hit on carpet only lets a plane go";
    EXPECT_EQ(TileMgr::GetGround(centre.tileIndex), &centre);
}

TEST_F(GroundTest, APlaneThatLandsOnCarpetGivesBackTheHitItReservedThere) {
    Board({"RGB", "GBR", "BRG"});
    Carpet& carpet = PutGround<Carpet>(GroundType::Carpet, 1, 1);
    // The check also reserves: a yes raises the carpet's lock count to 1, and the landing has to
    // lower it again. Left at 1 against an Hp of 1, the lock would keep later planes away.
    ASSERT_TRUE(PlaneTargetU::CheckLockGround(carpet.tileIndex));
    EXPECT_EQ(carpet.LockCount(), 1);
    MapDestroyU::DestroyGroundElement(carpet.tileIndex);
    EXPECT_EQ(carpet.LockCount(), 0);
    EXPECT_EQ(carpet.Hp(), 1) << "carpet takes no wear";
    EXPECT_EQ(carpet.ShowHp(), 1);
    EXPECT_TRUE(PlaneTargetU::CheckLockGround(carpet.tileIndex)) << "and a later plane may aim there again";
}

TEST_F(GroundTest, FlowerFloorsBorderTheBoardsEdgeAndTheirBareNeighbours) {
    Board({"RGB", "GBR"});
    FlowerFloor& corner = PutGround<FlowerFloor>(GroundType::FlowerFloor, 0, 0);
    FlowerFloor& right = PutGround<FlowerFloor>(GroundType::FlowerFloor, 0, 1);
    // One cell shows three cases at once: left and up end at the board, down is a bare cell on the
    // board, and right is another floor. The first three get a border.
    corner.refreshFlowerFloorFrame();
    EXPECT_TRUE(corner.leftFlowerFloor->GetNode().ActiveSelf()) << "the board's edge";
    EXPECT_TRUE(corner.upFlowerFloor->GetNode().ActiveSelf());
    EXPECT_FALSE(corner.rightFlowerFloor->GetNode().ActiveSelf()) << "joined to its neighbour";
    EXPECT_TRUE(corner.downFlowerFloor->GetNode().ActiveSelf());

    EXPECT_TRUE(right.Attacked());
    EXPECT_EQ(GroundU::GetFlowerFloorSprite(right.tileIndex), nullptr);
    // No refresh is called here, so the redraw has to come from the floor that was removed.
    EXPECT_TRUE(corner.rightFlowerFloor->GetNode().ActiveSelf()) << "the neighbours redraw as it goes";
}

TEST_F(GroundTest, AGroundsHpFollowsTheHitPointsItShows) {
    Board({"R"});
    Blanket& blanket = PutGround<Blanket>(GroundType::Blanket2, 0, 0);
    struct Case {
        int hp, locks, showHp, expectedHp;
    };
    // Hp becomes what is shown less the locks, never below 0; shown at 0 or below it drops to 0.
    for (const auto& c : {Case{2, 0, 1, 1}, Case{2, 1, 2, 1}, Case{1, 3, 2, 0}, Case{1, 0, 0, 0}, Case{0, 0, -1, 0}}) {
        // The order matters: setting ShowHp last is what works out Hp from the other two. With Hp
        // 1, 3 locks and 2 shown, 2 - 3 falls below zero and Hp becomes 0.
        blanket.Hp(c.hp);
        blanket.LockCount(c.locks);
        blanket.ShowHp(c.showHp);
        EXPECT_EQ(blanket.Hp(), c.expectedHp) << c.hp << " " << c.locks << " " << c.showHp;
    }
}

// --- Origami ------------------------------------------------------------------------------------------------------

class OrigamiTest : public GroundTest {
protected:
    // Places a paper over the 4 by 4 block that starts at cell 0, so the board needs at least that
    // size. It is set up from a config instead of a single cell, and is registered in origamisDic
    // under the index given to that config.
    Origami& PutOrigami(DirectionType direction) {
        Node* node = pools_->GetGroundPool(GroundType::Paper)->ApplyObject(true);
        auto* origami = node ? node->Get<Origami>() : nullptr;
        EXPECT_NE(origami, nullptr);
        origami->Preload();
        LetPoolsLoad();
        auto config = std::make_shared<OrigamiConfig>();
        config->Init(0, direction);
        origami->Init(config);
        logic_->origamisDic.Set(0, origami);
        return *origami;
    }
    // Asks the tiles and not the paper, so it counts the cells where a hit on the ground would
    // still reach the paper.
    int CellsUnderPaper(const Origami& origami) const {
        int count = 0;
        for (int cell : OrigamiU::GetAreaIndexList_NotUnlockOrder(0))
            if (TileMgr::GetGround(cell) == &origami) ++count;
        return count;
    }
};

TEST_F(OrigamiTest, UnfoldsEightFourTwoAndTwoCellsAndLeavesEachCellItUncovers) {
    Board({"RGBY", "GBYR", "BYRG", "YRGB"});
    Origami& origami = PutOrigami(DirectionType::Left);
    EXPECT_EQ(CellsUnderPaper(origami), 16) << "every covered cell reaches the paper";
    // The paper's own tileIndex is the last cell in unfolding order. It stays covered until the
    // final fold, so the loop below can reach the paper through it each time.
    EXPECT_EQ(origami.tileIndex, origami.areaIndexList.back());

    // Sixteen cells less 8, 4, 2 and 2 leave 8, 4, 2 and 0.
    const int expected[] = {8, 4, 2, 0};
    for (int fold = 0; fold < 4; ++fold) {
        SCOPED_TRACE(fold);
        // A hit on any covered cell's ground reaches it.
        EXPECT_TRUE(TileMgr::GetGround(origami.tileIndex)->Attacked());
        // A fresh paper shows 4, one for each fold, so the first hit leaves 3 and the last leaves
        // 0.
        EXPECT_EQ(origami.ShowHp(), 3 - fold);
        EXPECT_EQ(CellsUnderPaper(origami), expected[fold]);
        EXPECT_FALSE(origami.Attacked()) << "closed while the fold plays";
        EXPECT_EQ(origami.ShowHp(), 3 - fold);
        // Long enough for a fold to finish, so that the next hit finds the paper open again.
        app_.Seconds(1.7);
    }
    // Left unfolds the block's two left columns first, and the right column last.
    EXPECT_FALSE(origami.Contains(TileU::GetIndex(0, 0)));
}

TEST_F(OrigamiTest, AMatchOverThePaperUnfoldsItOnceAndBlanketsUnderAMatchEachLoseALayer) {
    Board({"RRRG", "GBYB", "BYGY", "YGBG", "GBRY"});
    for (int col = 0; col < 3; ++col) At(0, col)->Preload();
    Origami& origami = PutOrigami(DirectionType::Up);
    ASSERT_TRUE(logic_->CheckMatchAndClear(true, false, false));
    app_.Seconds(0.5);
    // The three matched cells lie in the top row, all over the same paper. Three folds would have
    // left 2 cells covered instead of 8.
    EXPECT_EQ(origami.ShowHp(), 3) << "three cleared cells, one fold: the paper closes after the first";
    EXPECT_EQ(CellsUnderPaper(origami), 8);
}

TEST_F(OrigamiTest, AClosedPaperOnlyLetsAPlaneGoAndPlanesLockOnlyThroughCoveredCells) {
    Board({"RGBY", "GBYR", "BYRG", "YRGB"});
    Origami& origami = PutOrigami(DirectionType::Up);
    ASSERT_TRUE(origami.Attacked());  // 3 folds left: unlock indices 8 and up are covered
    origami.isPlaneLock = true;
    // Stands in for a plane's reservation. The lock is set directly, so RefreshHp is called by
    // hand to bring Hp into line with it.
    origami.LockCount(1);
    origami.RefreshHp();
    EXPECT_FALSE(origami.GridCanlock(origami.areaIndexList[8])) << "closed for now";
    // The hit is refused as a fold, but it still releases the plane's lock. Otherwise a plane that
    // lands while the paper is closed would leave it locked.
    EXPECT_FALSE(origami.Attacked());
    EXPECT_EQ(origami.LockCount(), 0);
    EXPECT_FALSE(origami.isPlaneLock);
    EXPECT_EQ(origami.ShowHp(), 3);
    app_.Seconds(1.4);
    EXPECT_TRUE(origami.GridCanlock(origami.areaIndexList[8]));
    // The first fold uncovered indices 0 to 7 of the unfolding order, so 7 is bare and weighs
    // nothing as a target, while 8 is still under paper.
    EXPECT_FALSE(origami.GridCanlock(origami.areaIndexList[7]));
    EXPECT_EQ(origami.GetPlaneTargetWeight(origami.areaIndexList[7]), 0);
}

// Two planes of one launch aim at a fresh paper in turn: the second must aim where the first one's fold still leaves
// paper, or it lands on a bare cell and its lock on the paper is never let go.
TEST_F(OrigamiTest, ASecondPlaneAimsOnlyWhereTheFirstOnesFoldLeavesPaperAndBothLocksAreLetGo) {
    Board({"RGBY", "GBYR", "BYRG", "YRGB"});
    Origami& origami = PutOrigami(DirectionType::Up);
    // In unfolding order, indices 0 to 7 go with the first fold, 8 to 11 with the second, 12 and
    // 13 with the third, 14 and 15 with the fourth. The first target survives one fold, the last
    // one three.
    const int first = origami.areaIndexList[8];
    const int last = origami.areaIndexList[15];
    ASSERT_TRUE(PlaneTargetU::CheckLockGround(first));
    EXPECT_EQ(origami.Hp(), 3) << "the paper counts the hit held for the plane";
    EXPECT_FALSE(PlaneTargetU::CheckLockGround(origami.areaIndexList[0])) << "the first plane's fold uncovers it";
    ASSERT_TRUE(PlaneTargetU::CheckLockGround(last));
    // Four folds shown less two locks leaves 2, which is also what ShowHp comes to once both
    // planes have landed.
    EXPECT_EQ(origami.Hp(), 2);

    ASSERT_TRUE(TileMgr::GetGround(first)->Attacked());
    ASSERT_EQ(TileMgr::GetGround(last), &origami) << "the second plane's cell is still under the paper";
    app_.Seconds(1.7);
    // This second fold uncovers indices 8 to 11 and releases the second lock. Had the plane aimed
    // at one of the first eight cells, its hit would have missed the paper.
    ASSERT_TRUE(TileMgr::GetGround(last)->Attacked());
    EXPECT_EQ(origami.ShowHp(), 2);
    EXPECT_EQ(origami.LockCount(), 0);
    EXPECT_FALSE(origami.isPlaneLock);
}

TEST_F(OrigamiTest, TheLastFoldSendsThePaperAwayAfterItsCatPlays) {
    Board({"RGBY", "GBYR", "BYRG", "YRGB"});
    Origami& origami = PutOrigami(DirectionType::Right);
    // The art is turned to match the unfolding direction, here a quarter turn for Right.
    EXPECT_FLOAT_EQ(origami.GetNode().LocalEuler().z, -90.0f);
    for (int fold = 0; fold < 4; ++fold) {
        ASSERT_TRUE(origami.Attacked());
        // After the fourth fold the same wait also covers the closing animation, at whose end the
        // paper goes back to its pool.
        app_.Seconds(1.7);
    }
    EXPECT_FALSE(origami.GetNode().ActiveSelf()) << "back in its pool 2/3 s after the last fold";
    EXPECT_EQ(CellsUnderPaper(origami), 0);
}

TEST_F(OrigamiTest, APaperWithNoUnfoldingDirectionIsRefusedWithAnError) {
    Board({"RGBY", "GBYR", "BYRG", "YRGB"});
    // The error has to be announced before the paper is set up, since Init is what logs it. The
    // refused paper ends up with no area, so no tile points to it.
    ExpectLoggedErrors({"no unfolding direction"});
    Origami& origami = PutOrigami(DirectionType::LeftUp);
    EXPECT_TRUE(origami.areaIndexList.empty());
    EXPECT_EQ(CellsUnderPaper(origami), 0);
}

}  // namespace
}  // namespace vr::test

// --- Layer makers -------------------------------------------------------------------------------------------------

namespace vr::test {
namespace {

// Listens for a spread event and keeps the cells it carries and the time it came. The world has to
// be set before the event can fire, because On reads its clock.
struct SpreadEar : Object {
    std::vector<int> cells;
    // Stays below zero until an event arrives, so a spread that is not announced fails the timing
    // checks.
    float at = -1;
    World* world = nullptr;
    void On(const EventArgs& args) {
        // The argument is checked for its type. If it is not a list of cells, the list here stays
        // empty and the count checks fail.
        if (const auto* list = EventArg<std::vector<int>>(args, 0)) cells = *list;
        at = static_cast<float>(world->Clock().time);
    }
};

class LayerMakerTest : public GroundTest {
protected:
    // A maker of the kind from its pool, warmed, on the cell and registered there; null when the pool gives another.
    template <typename T>
    T* PutMaker(FlexElementType type, int cell) {
        Node* node = pools_->GetFlexSpritePool(type)->ApplyObject(true);
        auto* maker = node->Get<T>();
        // Returns quietly when the pool's object has no such component, so callers must check the
        // result before they use it.
        if (!maker) return nullptr;
        maker->Preload();
        LetPoolsLoad();
        maker->Init(cell);
        logic_->SetElementSprite(cell, maker);
        return maker;
    }
};

TEST_F(LayerMakerTest, ABrokenFlowerPotLaysItsFloorsAfterItsSpreadAndHoldsTheGoalOpenMeanwhile) {
    Board({"RGB", "G.R", "BRG"});
    const int cell = TileU::GetIndex(1, 1);
    auto* pot = PutMaker<FlowerPot>(FlexElementType::FlowerPot2, cell);
    ASSERT_NE(pot, nullptr);
    SpreadEar ear;
    ear.world = &GetWorld();
    ObserverMgr::Add_WithArray(GenFlowerFloorToDoAni::kEvent, &ear, &SpreadEar::On);

    ASSERT_TRUE(pot->PreSubHp(cell, false));
    pot->BeAttacked(cell, 0, true, true);
    // Clears the reservation by hand, so the second PreSubHp starts from a pot with no locks.
    pot->LockCount(0);
    EXPECT_EQ(pot->ShowHp(), 1);
    EXPECT_TRUE(pot->animator->GetNode().ActiveSelf()) << "opened on its clover";
    EXPECT_FALSE(pot->spriteRenderer->GetNode().ActiveSelf());

    ASSERT_TRUE(pot->PreSubHp(cell, false));
    // Read just before the breaking hit, so the delays below are measured from the break and not
    // from the start of the test.
    const float broke = static_cast<float>(GetWorld().Clock().time);
    pot->BeAttacked(cell, 0, true, true);
    EXPECT_EQ(TileMgr::GetElementSprite(cell), nullptr);
    // The floors are announced after about 0.57 s and the goal is held open beyond 0.85 s, so the
    // level cannot count the floor goal as finished while floors are still on their way.
    EXPECT_GT(LevelTargetMgr::LockyCloverWillCreatLeafEndTime(), broke + 0.85f) << "the floor goal stays open";
    app_.Seconds(1.0);
    // The listener lives on this test's stack, so it has to be removed before the test returns.
    ObserverMgr::Remove_WithArray(GenFlowerFloorToDoAni::kEvent, &ear, &SpreadEar::On);
    // The pot stands in the middle of a 3 by 3 board, so no cell of its block falls outside.
    EXPECT_EQ(ear.cells.size(), 9u) << "the whole 3 x 3 block";
    EXPECT_NEAR(ear.at - broke, 0.567f, 0.05f);
}

TEST_F(LayerMakerTest, AFlowerPotWhoseSpreadCannotLoadStillLaysItsFloors) {
    Board({"RGB", "G.R", "BRG"});
    const int cell = TileU::GetIndex(1, 1);
    auto* pot = PutMaker<FlowerPot>(FlexElementType::FlowerPot1, cell);
    ASSERT_NE(pot, nullptr);
    // Changed after the pot is set up and before it breaks, so the pot itself loads normally and
    // just the spread fails.
    pot->spreadAnimationPath = "Prefabs/UI/LevelScene/Game/NoSuchSpread";
    SpreadEar ear;
    ear.world = &GetWorld();
    ObserverMgr::Add_WithArray(GenFlowerFloorToDoAni::kEvent, &ear, &SpreadEar::On);
    ExpectLoggedErrors({"NoSuchSpread"});
    ASSERT_TRUE(pot->PreSubHp(cell, false));
    const float broke = static_cast<float>(GetWorld().Clock().time);
    pot->BeAttacked(cell, 0, true, true);
    app_.Seconds(1.0);
    ObserverMgr::Remove_WithArray(GenFlowerFloorToDoAni::kEvent, &ear, &SpreadEar::On);
    EXPECT_EQ(ear.cells.size(), 9u) << "the floors come without the animation";
    // The same delay as with the animation, so a failed load changes neither the cells nor the
    // moment the floors are laid.
    EXPECT_NEAR(ear.at - broke, 0.567f, 0.05f);
}

TEST_F(LayerMakerTest, ACottonCandyMakerPuffsAtEachHitAndSpreadsCloudsWhenItBreaks) {
    Board({"RGB", "G.R", "BRG"});
    const int cell = TileU::GetIndex(1, 1);
    auto* maker = PutMaker<CottonCandyMaker>(FlexElementType::CloudSpawn, cell);
    ASSERT_NE(maker, nullptr);
    ASSERT_EQ(maker->ShowHp(), 3);
    SpreadEar ear;
    ear.world = &GetWorld();
    ObserverMgr::Add_WithArray(CottonCandyMaker::kEvent, &ear, &SpreadEar::On);

    ASSERT_TRUE(maker->PreSubHp(cell, false));
    maker->BeAttacked(cell, 0, true, true);
    EXPECT_EQ(maker->ShowHp(), 2);
    EXPECT_TRUE(maker->spine->ActiveSelf()) << "puffing";
    // Lets the puff play out. The spine and the still picture take turns, so one being hidden must
    // mean the other is shown.
    app_.Seconds(0.8);
    EXPECT_FALSE(maker->spine->ActiveSelf()) << "the still picture is back once the puff is done";
    EXPECT_TRUE(maker->spriteRenderer->GetNode().ActiveSelf());

    // Two hits in the same frame take the maker from 2 to 0. The second lands while the puff of
    // the first is still playing and must still break it.
    for (int hit = 0; hit < 2; ++hit) {
        ASSERT_TRUE(maker->PreSubHp(cell, false));
        maker->BeAttacked(cell, 0, true, true);
    }
    const float broke = static_cast<float>(GetWorld().Clock().time);
    EXPECT_EQ(TileMgr::GetElementSprite(cell), nullptr);
    // As with the flower pot, the goal is held open past the moment the clouds are announced.
    EXPECT_GT(LevelTargetMgr::CottonCandyMakerWillCreatCottonCandyTime(), broke + 0.85f) << "the cloud goal stays open";
    app_.Seconds(1.0);
    ObserverMgr::Remove_WithArray(CottonCandyMaker::kEvent, &ear, &SpreadEar::On);
    EXPECT_EQ(ear.cells.size(), 9u);
    EXPECT_GT(ear.at - broke, 0.55f) << "after the clouds have grown in";
}

TEST_F(LayerMakerTest, AnAreaRevealGrowsItsRootAndAnnouncesItsCellsAfterSixTenths) {
    Board({"RGB", "GBR", "BRG"});
    SpreadEar ear;
    ear.world = &GetWorld();
    ObserverMgr::Add_WithArray(CottonCandyMaker::kEvent, &ear, &SpreadEar::On);
    // Creates the spread on its own, without a maker, so its timing and its area can be checked
    // directly.
    Node* node = AddressU::GetTemplates().InstantiateNow(CottonCandyMaker::kSpreadPath, &GetWorld().SceneRoot());
    auto* reveal = node ? node->Get<GenCommonAni>() : nullptr;
    ASSERT_NE(reveal, nullptr);
    int decorated = 0;
    // The cell is the middle of the 3 by 3 block. From (0, 0) that covers rows and columns -1 to
    // 1, and the four cells in rows and columns 0 and 1 are on the board. The scope is set before
    // Show, which starts the reveal.
    reveal->SetScope(TileU::GetIndex(0, 0), 3, 3,
                     GenCommonAni::GenAnimCall([&decorated](const std::vector<int>& cells, Node&) {
                         decorated = static_cast<int>(cells.size());
                     }),
                     CottonCandyMaker::kSpreadOrder, std::string(CottonCandyMaker::kEvent));
    const float shown = static_cast<float>(GetWorld().Clock().time);
    reveal->Show();
    Ref<Node> alive = node;
    app_.Seconds(0.3);
    // The callback has already run by 0.3 s, well ahead of the event at 0.6 s, so the pieces can
    // be dressed while the root is still growing.
    EXPECT_EQ(decorated, 4) << "a corner cell's block holds four cells of the board";
    EXPECT_LT(reveal->root->LocalScale().x, 1.0f) << "still growing";
    app_.Seconds(0.5);
    ObserverMgr::Remove_WithArray(CottonCandyMaker::kEvent, &ear, &SpreadEar::On);
    EXPECT_EQ(ear.cells.size(), 4u);
    EXPECT_NEAR(ear.at - shown, 0.6f, 0.04f);
    // The reveal removes its own node after the event, so nobody has to destroy it.
    EXPECT_FALSE(alive) << "gone with its copies";
}

}  // namespace
}  // namespace vr::test
