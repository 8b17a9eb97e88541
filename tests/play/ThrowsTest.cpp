/*
 * Checks how things are thrown and laid on the board: the curve of a throw, lists of cells turned
 * into blankets or clouds, the cells a spawner may aim at, and the timed landing of a penguin.
 * Each board test lays out a small board from letters, calls the level logic or the target picker
 * directly, and reads the result back from tiles, ground, sky and goal counts. The blanket and
 * cloud tests first insert a goal of their type and then compare its count before and after. The
 * target tests set locks, filling pieces and held cells before they ask. Only the penguin test
 * steps the clock itself.
 */
#include "board/grid/GroundU.h"
#include "board/grid/SkyU.h"
#include "board/level/LevelConfig.h"
#include "board/level/TargetArea.h"
#include "elements/layers/Blanket.h"
#include "elements/main/Bird.h"
#include "play/AreaTargetU.h"
#include "play/PlayBoard.h"

namespace vr {
namespace {

class ThrowsTest : public test::PlayBoardTest {
protected:
    static int Cell(int row, int col) { return TileU::GetIndex(row, col); }
    // Reads the count from the level's own target config, the one the list calls enlarge. Tests
    // take it before and after a call and compare the difference, so a count that is already there
    // doesn't matter.
    int GoalCount(LevelCollectType type) {
        return logic_->levelConfig->levelTargetConfig->getLevelCollectTypeCount(type);
    }
};

TEST_F(ThrowsTest, AThrowArcsBesideItsMidpointAboveTheStartOrBelowItWhenThrownUp) {
    struct Case {
        glm::vec3 start, end, half;
    };
    // At x = 0.5 the arc is a quarter of the start and of the end and half the control point.
    const Case cases[] = {
        {{0, 0, 0}, {2, -1, 0}, {1.5f, 1.5f, 0}},    // right and down: control (2, 3.5)
        {{0, 0, 0}, {-2, 1, 0}, {-1.5f, -1.5f, 0}},  // left and up: control (-2, -3.5)
        {{1, 2, 0}, {1, 2, 0}, {1.5f, 3.75f, 0}},    // a level throw counts as downwards, to the right
    };
    // In all three cases the control point lies 1 to the side of the midpoint and 3.5 above or
    // below the start. For the level throw from (1, 2) it is (2, 5.5), so the halfway height is
    // 0.5 + 0.5 + 2.75 = 3.75.
    for (const Case& c : cases) {
        const glm::vec3 half = LevelLogic::ThrowArcPoint(c.start, c.end, 0.5f);
        EXPECT_NEAR(half.x, c.half.x, 1e-5f);
        EXPECT_NEAR(half.y, c.half.y, 1e-5f);
        // At 1 the control point has no weight left, so the arc must meet the end whichever way it
        // bulged; otherwise the thrown thing would jump on landing.
        const glm::vec3 end = LevelLogic::ThrowArcPoint(c.start, c.end, 1.0f);
        EXPECT_NEAR(end.x, c.end.x, 1e-5f);
        EXPECT_NEAR(end.y, c.end.y, 1e-5f);
    }
}

TEST_F(ThrowsTest, ABlanketListReplacesBlanketsAndGrowsTheGoalByTheNewCellsOnly) {
    // The ground config gives the level one blanket, at (0,0). It is there so that the list below
    // meets a cell that is already covered.
    Board({"RGB", "YPR"}, "\"GroundConfig\": [\"1,,\", \"\"],");
    auto goal = std::make_shared<LevelTarget>();
    goal->targetType = LevelTargetType::Clear;
    goal->collectType = LevelCollectType::Blanket;
    goal->collectCount = 1;
    logic_->levelConfig->levelTargetConfig->levelTargetList.insert(
        logic_->levelConfig->levelTargetConfig->levelTargetList.begin(), goal);
    logic_->InitGlass();
    ASSERT_TRUE(GroundU::IsBlanket(Cell(0, 0)));
    const int before = GoalCount(LevelCollectType::Blanket);
    // An empty list must be accepted and change nothing; the goal difference at the end covers
    // this call as well.
    logic_->CreateBlanketByList({});
    // The cells travel as one std::any that holds a vector of int. The type inside must match
    // exactly what the reader casts to, so another container of the same numbers would not do.
    logic_->CreateBlanketByList({std::any(std::vector<int>{Cell(0, 0), Cell(0, 1), Cell(1, 2)})});
    for (int cell : {Cell(0, 0), Cell(0, 1), Cell(1, 2)}) EXPECT_TRUE(GroundU::IsBlanket(cell)) << cell;
    // A second layer at (0,0) shows that the level's blanket was replaced and not simply left in
    // place.
    EXPECT_EQ(GroundU::GetBlanket(Cell(0, 0), 2) != nullptr, true) << "the new blanket has two layers";
    // Three cells are listed, but (0,0) was covered before the count was taken, so the goal grows
    // by 3 - 1 = 2. Counting it again would ask the player for a blanket that isn't there.
    EXPECT_EQ(GoalCount(LevelCollectType::Blanket) - before, 2);
}

// A candy floss maker's clouds land on the cells with no sky; a piece that a hit has reached, its blow still on the
// way, keeps its cell clear, or the cloud would take the blow and leave the piece standing at no hit points.
TEST_F(ThrowsTest, ACloudListCoversFreeCellsOnlyAndGrowsTheGoalByTheCloudsLaid) {
    Board({"RGB", "YPR"});
    auto goal = std::make_shared<LevelTarget>();
    goal->targetType = LevelTargetType::Clear;
    goal->collectType = LevelCollectType::Cloud;
    goal->collectCount = 1;
    logic_->levelConfig->levelTargetConfig->levelTargetList.insert(
        logic_->levelConfig->levelTargetConfig->levelTargetList.begin(), goal);
    // Taken before the first cloud is laid, so the difference at the end spans both list calls.
    const int before = GoalCount(LevelCollectType::Cloud);
    logic_->CreateCottonCandyByList({std::any(std::vector<int>{Cell(0, 0)})});
    ASSERT_TRUE(TileMgr::IsSkyed(Cell(0, 0)));
    ElementSprite* struck = At(1, 1);
    // Announces the hit without delivering it: the piece still stands in its cell, yet its hit
    // points are already spoken for.
    ASSERT_TRUE(struck->PreSubHp(Cell(1, 1), false));
    // Of these four cells (0,0) has a cloud and (1,1) holds the struck piece, so two clouds are
    // laid. With the one from the first call the goal grows by 3.
    logic_->CreateCottonCandyByList({std::any(std::vector<int>{Cell(0, 0), Cell(0, 1), Cell(1, 1), Cell(1, 2)})});
    EXPECT_TRUE(TileMgr::IsSkyed(Cell(0, 1)));
    EXPECT_TRUE(TileMgr::IsSkyed(Cell(1, 2)));
    EXPECT_FALSE(TileMgr::IsSkyed(Cell(1, 1))) << "the struck piece's cell";
    EXPECT_EQ(GoalCount(LevelCollectType::Cloud) - before, 3) << "one cloud, then two: the covered cell is skipped";
}

TEST_F(ThrowsTest, SpawnTargetsAreFreeJewelsAndSpawnersAlsoTakeEmptyCellsNotHeldByTheirOwnKind) {
    Board({"RGB.", "YPRG"});
    // (0,0) locked, (0,1) about to be filled by a falling piece.
    TileMgr::GetTile(Cell(0, 0))->LockTile(TileLockType::Other);
    // The piece named here still stands at (1,0). Only the cell it is heading for is ruled out,
    // which is why (1,0) stays in the expected list and (0,1) doesn't.
    TileMgr::GetTile(Cell(0, 1))->fillingElement = At(1, 0);
    // The comparison also fixes the order, row by row from the left. (0,3) is missing because it
    // is empty: there is no jewel to take.
    const std::vector<int> jewels = {Cell(0, 2), Cell(1, 0), Cell(1, 1), Cell(1, 2), Cell(1, 3)};
    EXPECT_EQ(AreaTargetU::GetNormalJewel_IndexList(), jewels);
    EXPECT_EQ(AreaTargetU::GetNormalJewel_ElementList().size(), jewels.size());

    // The -7 is no cell; it is put in beforehand to show that the call appends to the caller's
    // list and neither clears nor sorts it.
    std::vector<int> spawns = {-7};
    AreaTargetU::GetPizzaSpawnTargetIndexList(spawns);
    std::vector<int> expected = {-7, Cell(0, 2), Cell(0, 3), Cell(1, 0), Cell(1, 1), Cell(1, 2), Cell(1, 3)};
    EXPECT_EQ(spawns, expected) << "appended; the empty cell too";

    // The held cell is the empty one, which both spawners could otherwise use, so the two counts
    // below differ only through the top hat's own list.
    logic_->topHatLockGrids = {Cell(0, 3)};
    std::vector<int> hats, tables;
    AreaTargetU::GetTopHatTargetIndexList(FlexElementType::Jewel_Red, hats);
    AreaTargetU::GetBedsideTableTargetIndexList(FlexElementType::Jewel_Red, tables);
    EXPECT_EQ(std::ranges::count(hats, Cell(0, 3)), 0) << "held by another top hat";
    EXPECT_EQ(std::ranges::count(tables, Cell(0, 3)), 1) << "a bedside table may take it";
}

TEST_F(ThrowsTest, GummyPairsAreDirectedAndSkipTheBigCandysExceptions) {
    Board({"RGB", "YPR"});
    // The cell (1,1) is left out on purpose. Looking down, (0,0) pairs with (1,0) and (0,2) with
    // (1,2), while (0,1) finds no partner in the list.
    std::vector<int> cells = {Cell(0, 0), Cell(0, 1), Cell(0, 2), Cell(1, 0), Cell(1, 2)};
    const auto down = AreaTargetU::GetTwoConnectedNormalJewelListByDir_BigGummy(cells, DirectionType::Down);
    ASSERT_EQ(down.size(), 2u);
    EXPECT_EQ(down[0].firstTileIndex, Cell(0, 0));
    EXPECT_EQ(down[0].secondTileIndex, Cell(1, 0));
    EXPECT_EQ(down[1].firstTileIndex, Cell(0, 2));

    logic_->levelConfig->bigCandyExceptTargetAreaDic.Set(
        Cell(0, 1), std::make_shared<TargetArea>(Cell(0, 1), TargetAreaType::ExceptArea));
    // Each pair in the top row needs (0,1), and (1,0) and (1,2) are not neighbours, so one
    // exception leaves nothing.
    const auto right = AreaTargetU::GetTwoConnectedNormalJewelListByDir_BigGummy(cells, DirectionType::Right);
    EXPECT_TRUE(right.empty()) << "the middle of the row is an exception";
    EXPECT_EQ(std::ranges::count(cells, Cell(0, 1)), 0) << "and is taken out of the caller's list";

    // The keys go in as 5, 3, 1 and the answer is 3, 1: entries come out in the order they were
    // added, not sorted by key.
    OrderedMap<int, std::shared_ptr<TargetArea>> areas;
    areas.Set(5, std::make_shared<TargetArea>(5, TargetAreaType::SecondArea));
    areas.Set(3, std::make_shared<TargetArea>(3, TargetAreaType::FirstArea));
    areas.Set(1, std::make_shared<TargetArea>(1, TargetAreaType::FirstArea));
    EXPECT_EQ(AreaTargetU::GetTargetAreaList(areas, TargetAreaType::FirstArea), (std::vector<int>{3, 1}));
}

TEST_F(ThrowsTest, AThrownPenguinTakesItsCellAt23ThirtiethsAndFreesItAt31) {
    Board({"RGB", "YPR", "GBY"});
    const int target = Cell(2, 2);
    ElementSprite* jewel = At(2, 2);
    const double start = GetWorld().Clock().time;
    logic_->CreatePenguin(Cell(0, 0), target);
    Tile* tile = TileMgr::GetTile(target);
    // Runs frames until the given time since the throw, not since the last call, so the moments
    // below don't add up. It can overshoot by part of a frame, which is why the times keep some
    // distance from the changes.
    const auto at = [&](double seconds) {
        while (GetWorld().Clock().time - start < seconds) app_.Frames(1);
    };
    // The change of piece is due at 23/30 = 0.767 s, so 0.74 lies just before it and 0.8 just
    // after. The cell is already locked, though the jewel still holds it.
    at(0.74);
    EXPECT_TRUE(tile->lockedByElementGen);
    EXPECT_EQ(At(2, 2), jewel) << "still the jewel's cell";
    at(0.8);
    ASSERT_NE(At(2, 2), jewel);
    EXPECT_TRUE(At(2, 2)->Kind().IsA(Bird::StaticKind()));
    EXPECT_TRUE(tile->lockedByElementGen) << "held until the landing is over";
    // Between the change of piece and the release at 31/30 = 1.033 s, the bird must already stand
    // on its cell; 1.06 then lies just past the release.
    at(0.86);
    const glm::vec3 landed = At(2, 2)->GetNode().WorldPosition() - MapU::GetTilePosition(target);
    EXPECT_NEAR(landed.x, 0.0f, 1e-3f);
    EXPECT_NEAR(landed.y, 0.0f, 1e-3f);
    at(1.06);
    EXPECT_FALSE(tile->lockedByElementGen);
}

}  // namespace
}  // namespace vr
