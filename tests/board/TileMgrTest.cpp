/*
 * Drives the static TileMgr over an 11 by 9 board and checks how cells are found, linked, fed and
 * filled. Every test calls Build first, because At, the tile lists and the lookups by index all
 * read the board that Build sets up. Tests then write layers and elements straight into the
 * pointers of a cell and ask TileMgr again, so each answer is worked out from the present state of
 * the cells. Two questions carry most of the rules: CheckDeepUpEnterCanGen walks against the fall
 * towards an entrance, and IsCanBeObliqueFill allows a fill from the side only where that walk
 * fails.
 */
#include "board/grid/TileMgr.h"

#include "board/BoardFixture.h"
#include "elements/layers/ChainLock.h"
#include "elements/layers/Cloud.h"
#include "elements/layers/CoverSprite.h"
#include "elements/layers/IceCube.h"
#include "elements/main/FlowerPot.h"
#include "elements/main/JewelSprite.h"
#include "elements/obstacles/barriers/BedTable.h"
#include "elements/obstacles/barriers/DishRack.h"
#include "elements/obstacles/barriers/TopHat.h"
#include "elements/obstacles/large/Column.h"
#include "support/TestLog.h"

namespace vr {
namespace {

using D = DirectionType;

class TileMgrTest : public test::BoardTest {
protected:
    // Cells as (row, col) pairs, for readable comparisons.
    static std::vector<std::pair<int, int>> Places(const std::vector<Tile*>& tiles) {
        // Each pointer is dereferenced unchecked, so the list must hold no null; Place below is
        // the one that accepts null.
        std::vector<std::pair<int, int>> places;
        for (const Tile* t : tiles) places.emplace_back(t->row, t->col);
        return places;
    }
    // Null becomes (-99, -99), a place no cell has, so an absent neighbour fails the comparison
    // instead of crashing the test.
    static std::pair<int, int> Place(const Tile* t) { return t ? std::pair{t->row, t->col} : std::pair{-99, -99}; }
};

TEST_F(TileMgrTest, TheBoardKeepsItsCellsByIndexByTileAndInDropOrder) {
    Build(test::FullBoard());
    auto& drop = TileMgr::TileDropList();
    // 11 rows times 9 columns.
    ASSERT_EQ(drop.size(), 99u);
    // Drop order runs column by column from the left and from the bottom row up, so a cell comes
    // before the one that falls into it. Twelve entries cover the whole first column and the start
    // of the second.
    EXPECT_EQ(Places({drop.begin(), drop.begin() + 12}),
              (std::vector<std::pair<int, int>>{
                  {10, 0}, {9, 0}, {8, 0}, {7, 0}, {6, 0}, {5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}, {10, 1}}));
    EXPECT_EQ(Place(drop.back()), (std::pair{0, 8}));
    EXPECT_EQ(Place(TileMgr::TileList()[98]), (std::pair{10, 8}));
    for (int small = 0; small < 99; ++small) {
        Tile* tile = TileMgr::TileList()[static_cast<size_t>(small)];
        // The compact index counts row by row, nine to a row: 98 is 10 * 9 + 8, the cell (10, 8).
        EXPECT_EQ(TileMgr::GetTile(TileU::GetIndex(small)), tile);
        // Eleven entries per column, counted from the bottom: (3, 2) stands at 2 * 11 + (10 - 3) =
        // 29.
        EXPECT_EQ(drop[static_cast<size_t>(tile->col * 11 + (10 - tile->row))], tile);
        EXPECT_EQ(tile->tileConfig, TileMgr::levelConfig()->GetTileConfig(tile->tileIndex)) << "shared with the level";
    }
    // 11000 is (11, 0), one row below the board, and -1 is (0, -1), one column to its left.
    EXPECT_EQ(TileMgr::GetTile(11000), nullptr);
    EXPECT_EQ(TileMgr::GetTile(-1), nullptr);
}

TEST_F(TileMgrTest, EveryTwoTouchingCellsAreLinkedBothWaysBareOnesToo) {
    // The dot makes (1, 3) bare. It has neighbours on all eight sides, so every direction can be
    // tried from it.
    Build(test::FullBoard({"NNNNNNNNN", "NNN.NNNNN"}));
    Tile& corner = At(0, 0);
    EXPECT_EQ(Place(corner.rightTile), (std::pair{0, 1}));
    EXPECT_EQ(Place(corner.downTile), (std::pair{1, 0}));
    EXPECT_EQ(Place(corner.rightDownTile), (std::pair{1, 1}));
    for (Tile* none : {corner.upTile, corner.leftTile, corner.leftUpTile, corner.rightUpTile, corner.leftDownTile})
        EXPECT_EQ(none, nullptr);

    Tile& bare = At(1, 3);
    ASSERT_TRUE(bare.isTileBare);
    // Each direction is paired with the one that leads back; stepping out and back must end at the
    // very same Tile object.
    const std::pair<D, D> kOpposites[] = {
        {D::Up, D::Down},          {D::Down, D::Up},          {D::Left, D::Right},       {D::Right, D::Left},
        {D::LeftUp, D::RightDown}, {D::RightUp, D::LeftDown}, {D::LeftDown, D::RightUp}, {D::RightDown, D::LeftUp}};
    for (auto [d, back] : kOpposites) {
        Tile* neighbour = TileMgr::GetTile_ByDirection(&bare, d);
        ASSERT_NE(neighbour, nullptr) << EnumName(d);
        // The stored link has to agree with the index arithmetic: right-down of 1003 is 2004.
        EXPECT_EQ(neighbour->tileIndex, TileU::GetIndex_ByDirection(bare.tileIndex, d));
        EXPECT_EQ(TileMgr::GetTile_ByDirection(neighbour, back), &bare) << EnumName(d);
    }
    // The named link fields of the neighbours must point at the bare cell too, since other code
    // may read them without going through the lookup by direction.
    EXPECT_EQ(At(0, 3).downTile, &bare);
    EXPECT_EQ(At(2, 4).leftUpTile, &bare);
    // Cross names no neighbour, so the lookup gives null rather than the cell itself.
    EXPECT_EQ(TileMgr::GetTile_ByDirection(&bare, D::Cross), nullptr);
}

TEST_F(TileMgrTest, PortalsLeadDownFromTheEntryAndUpFromTheExit) {
    Build(test::FullBoard({}, R"("portalConfigList": [{"enterTileIndex": 3002, "exitTileIndex": 7005}],)"));
    Tile& entry = At(3, 2);
    Tile& exit = At(7, 5);
    EXPECT_TRUE(entry.isPortalEnter);
    EXPECT_TRUE(exit.isPortalExit);
    // A portal replaces just two links: down from the entry and up from the exit. The checks below
    // show that the entry's other directions still lead to the ordinary neighbours.
    EXPECT_EQ(TileMgr::GetTile_ByRelativeDirection_WithPortal(&entry, D::Down), &exit) << "even though (4, 2) exists";
    EXPECT_EQ(TileMgr::GetTile_ByRelativeDirection_WithPortal(&exit, D::Up), &entry);
    EXPECT_EQ(TileMgr::GetTile_ByRelativeDirection_WithPortal(&entry, D::Left), &At(3, 1));
    EXPECT_EQ(TileMgr::GetTile_ByRelativeDirection_WithPortal(&entry, D::Up), &At(2, 2));
    // The variant without portals ignores the pair and steps to the cell directly below.
    EXPECT_EQ(TileMgr::GetTile_ByRelativeDirection_WithoutPortal(&entry, D::Down), &At(4, 2));
}

TEST_F(TileMgrTest, ALaterPortalPairReplacesAnEarlierOneAndAPairOffTheBoardIsLeftOut) {
    // Build logs both messages, so they have to be announced before it runs.
    test::ExpectLoggedErrors({"portal 3002 -> 11000", "portal -1004 -> 5005"});
    Build(test::FullBoard({}, R"("portalConfigList": [{"enterTileIndex": 3002, "exitTileIndex": 7005},
        {"enterTileIndex": 3002, "exitTileIndex": 8001}, {"enterTileIndex": 3002, "exitTileIndex": 11000},
        {"enterTileIndex": -1004, "exitTileIndex": 5005}],)"));
    // Pairs are applied in list order. The second moves the exit from (7, 5) to (8, 1), and the
    // third, whose exit is in row 11, is dropped without clearing that link.
    EXPECT_EQ(At(3, 2).portalExitTile, &At(8, 1));
    // The exit of the replaced pair still leads back up to its entry.
    EXPECT_EQ(At(7, 5).portalEnterTile, &At(3, 2));
    // One end off the board discards the whole pair, so (5, 5) is not marked although it is a
    // valid cell itself.
    EXPECT_FALSE(At(5, 5).isPortalExit) << "the pair whose entry lies above the board";
    EXPECT_EQ(At(5, 5).portalEnterTile, nullptr);
}

// How often the board has told of cells of the level without a record.
long MissingRecordReports() {
    auto messages = test::LoggedMessages();
    // Matches on the wording "no record", so rewording that message in the board would make this
    // count 0.
    return std::ranges::count_if(messages, [](const std::string& m) { return m.find("no record") != m.npos; });
}

TEST_F(TileMgrTest, ACellTheLevelDoesNotDescribeIsBare) {
    // A level smaller than the board leaves the cells outside it bare without a word.
    Build(test::BoardLevel({"ENNN", "NNNN", "NNNN"}));
    // The level has 3 rows of 4 cells, yet the board keeps its full size. (2, 3) is the last cell
    // inside the level; (2, 4) and (3, 0) lie just outside it.
    EXPECT_EQ(TileMgr::TileList().size(), 99u);
    EXPECT_FALSE(At(2, 3).isTileBare);
    EXPECT_TRUE(At(2, 4).isTileBare);
    EXPECT_TRUE(At(3, 0).isTileBare);
    // A cell outside the level still has a record, of type Empty, so its tileConfig can be read
    // without a null check here.
    EXPECT_EQ(At(3, 0).tileConfig->tileType, TileType::Empty);
    EXPECT_TRUE(At(0, 0).isTileEnter);
    EXPECT_EQ(MissingRecordReports(), 0);
}

TEST_F(TileMgrTest, ACellOfTheLevelWithoutARecordIsToldAndLeftBare) {
    // A cell inside the level's own rectangle without a record is a broken level: it is told, and left bare.
    auto level = test::BoardLevel({"ENNN", "NNNN", "NNNN"});
    // The record has to go before Build, which is when the board looks up the records of the
    // level.
    level->tileConfigDic.Remove(TileU::GetIndex(1, 2));
    Build(level);
    EXPECT_TRUE(At(1, 2).isTileBare);
    // The one hole gives one report; the 87 cells outside the 3 by 4 level add none.
    EXPECT_EQ(MissingRecordReports(), 1);
}

TEST_F(TileMgrTest, RelativeDirectionsFollowTheFallOfTheCell) {
    // Pieces arrive in (4, 4) falling down and leave it to the right.
    Build(test::FullBoard({}, test::FallRows({"", "", "", "", ",,,,24,,,,"})));
    Tile& turn = At(4, 4);
    // Up means where pieces come from and Down where they go, so the two follow different digits
    // of the code: (3, 4) above, but (4, 5) to the right.
    EXPECT_EQ(TileMgr::GetTile_ByRelativeDirection_WithoutPortal(&turn, D::Up), &At(3, 4));
    EXPECT_EQ(TileMgr::GetTile_ByRelativeDirection_WithoutPortal(&turn, D::Down), &At(4, 5));
    // With the fall turned to the right, the left side of the fall points down the board.
    // Left-down is therefore down and right on the board, which is (5, 5).
    EXPECT_EQ(TileMgr::GetTile_ByRelativeDirection_WithoutPortal(&turn, D::LeftDown), &At(5, 5));
    // A cell that turns the fall has no plain side neighbours, unlike the straight cell (3, 2) of
    // the portal test, whose Left is (3, 1).
    EXPECT_EQ(TileMgr::GetTile_ByRelativeDirection_WithoutPortal(&turn, D::Left), nullptr);
    EXPECT_EQ(TileMgr::GetTile_ByRelativeDirection_WithoutPortal(&turn, D::Right), nullptr);
    EXPECT_EQ(TileMgr::GetTile_ByRelativeDirection_WithoutPortal(&turn, D::Cross), nullptr);
    // A move fits when the first cell sends pieces towards the second and the second takes them
    // from that side. The turn sends them right, so the step down to (5, 4) is refused.
    EXPECT_TRUE(TileMgr::CheckMoveDirection(&At(3, 4), &turn));
    EXPECT_FALSE(TileMgr::CheckMoveDirection(&turn, &At(5, 4)));
}

TEST_F(TileMgrTest, AnEntranceFeedsItsColumnUntilACoverStopsTheFall) {
    Build(test::FullBoard({"NNENNNNNN"}));
    for (int row = 1; row < 11; ++row) EXPECT_TRUE(TileMgr::CheckDeepUpEnterCanGen(&At(row, 2))) << row;
    // The walk starts at the cell above the one asked about, so an entrance does not count as
    // feeding itself.
    EXPECT_FALSE(TileMgr::CheckDeepUpEnterCanGen(&At(0, 2))) << "above the entrance lies the board's edge";
    EXPECT_FALSE(TileMgr::CheckDeepUpEnterCanGen(&At(5, 3))) << "a column without entrance";

    // The lock at (4, 2) stops the walk only for the cells under it. Row 4 itself still answers
    // true, because its walk begins at row 3.
    At(4, 2).coverSprite = &Make<ChainLock>();
    for (int row = 1; row < 11; ++row) EXPECT_EQ(TileMgr::CheckDeepUpEnterCanGen(&At(row, 2)), row <= 4) << row;
    // With the feed cut, the cell below the cover may be filled from the side.
    EXPECT_TRUE(TileMgr::IsCanBeObliqueFill(&At(4, 1), &At(5, 2)));
    // (3, 2) is still fed from above, and a fill from the side is refused while that holds.
    EXPECT_FALSE(TileMgr::IsCanBeObliqueFill(&At(2, 1), &At(3, 2)));
}

TEST_F(TileMgrTest, PiecesOnTheWayUpDecideWhetherTheWalkGoesOn) {
    Build(test::FullBoard({"NNENNNNNN"}));
    auto& cloud = Make<Cloud>();
    // The walk from (6, 2) passes rows 5 to 0. The cloud and the ice cube stay in place for the
    // rest of the test and let pieces through, so later answers depend on the element at (4, 2)
    // alone.
    At(2, 2).skySprite = &cloud;
    At(3, 2).surroundSprite = &Make<IceCube>();
    EXPECT_TRUE(TileMgr::CheckDeepUpEnterCanGen(&At(6, 2))) << "clouds and ice cubes let pieces through";

    auto& rack = Make<DishRack>();
    rack.excel.isCanDestroy = 1;
    At(4, 2).elementSprite = &rack;
    // With hit points left, a breakable element that cannot fall blocks the way. The rack goes on
    // blocking at 0 as well, unlike the flower pot below.
    rack.Hp(1);
    EXPECT_FALSE(TileMgr::CheckDeepUpEnterCanGen(&At(6, 2)));
    rack.Hp(0);
    EXPECT_FALSE(TileMgr::CheckDeepUpEnterCanGen(&At(6, 2))) << "a key cabinet stays at 0 hit points";
    // So does a thrower once it has closed: the cells under it are then filled from the side.
    auto& hat = Make<TopHat>();
    hat.excel.isCanDestroy = 1;
    At(4, 2).elementSprite = &hat;
    hat.SetIsEnough();
    EXPECT_FALSE(TileMgr::CheckDeepUpEnterCanGen(&At(6, 2))) << "a closed top hat";
    EXPECT_TRUE(TileMgr::IsCanBeObliqueFill(&At(4, 1), &At(5, 2)));
    auto& table = Make<BedTable>();
    table.excel.isCanDestroy = 1;
    At(4, 2).elementSprite = &table;
    table.SetIsEnough();
    EXPECT_FALSE(TileMgr::CheckDeepUpEnterCanGen(&At(6, 2))) << "a closed bedside table";

    auto& pot = Make<FlowerPot>();
    pot.excel.isCanDestroy = 1;
    At(4, 2).elementSprite = &pot;
    EXPECT_TRUE(TileMgr::CheckDeepUpEnterCanGen(&At(6, 2))) << "anything else at 0 hit points is leaving";
    // Two hit points make the pot stay, so it blocks until it is marked as able to fall, which
    // lets pieces through whatever its hit points.
    pot.Hp(2);
    EXPECT_FALSE(TileMgr::CheckDeepUpEnterCanGen(&At(6, 2)));
    pot.excel.isDropable = 1;
    EXPECT_TRUE(TileMgr::CheckDeepUpEnterCanGen(&At(6, 2)));
    // Clearing the table row removes both flags while the 2 hit points remain.
    pot.excel = {};
    EXPECT_FALSE(TileMgr::CheckDeepUpEnterCanGen(&At(6, 2))) << "neither falls nor breaks";
}

TEST_F(TileMgrTest, AFallPathThatTurnsOrGoesThroughAPortalStillReachesItsEntrance) {
    // Row 5 carries pieces right from the entrance at (5, 0) and turns them down at (5, 3); the portal carries
    // pieces falling out of (3, 2) into (7, 5).
    Build(test::FullBoard({"NNNNNNNNN", "NNNNNNNNN", "NNNNNNNNN", "NNNNNNNNN", "NNNNNNNNN", "ENNNNNNNN"},
                          test::FallRows({"", "", "", "", "", "44,44,44,42,,,,,"}) +
                              R"("portalConfigList": [{"enterTileIndex": 3002, "exitTileIndex": 7005}],)"));
    // The walk climbs from (7, 3) to (5, 3), then goes left along row 5 to the entrance at (5, 0).
    EXPECT_TRUE(TileMgr::CheckDeepUpEnterCanGen(&At(8, 3)));
    EXPECT_TRUE(TileMgr::CheckDeepUpEnterCanGen(&At(5, 2)));
    EXPECT_FALSE(TileMgr::CheckDeepUpEnterCanGen(&At(4, 3))) << "pieces leave (4, 3) downward, not into the turn";
    // From (7, 5) the walk jumps to (3, 2) and climbs to (0, 2), which is an ordinary cell.
    EXPECT_FALSE(TileMgr::CheckDeepUpEnterCanGen(&At(8, 5))) << "the portal's entry has no entrance above it";
}

TEST_F(TileMgrTest, AFallPathInACircleEndsWithoutAnEntrance) {
    // (5, 4) -> (5, 5) -> (6, 5) -> (6, 4) -> back to (5, 4).
    Build(test::FullBoard({}, test::FallRows({"", "", "", "", "", ",,,,14,42,,,", ",,,,31,23,,,"})));
    // A walk from any of these cells returns to its start, so it must end by itself; otherwise
    // this test would hang rather than fail.
    for (auto [row, col] : {std::pair{5, 4}, {5, 5}, {6, 5}, {6, 4}})
        EXPECT_FALSE(TileMgr::CheckDeepUpEnterCanGen(&At(row, col))) << row << "," << col;
    // (6, 4) sends its pieces up, not down into (7, 4), so the walk stops at its first step.
    EXPECT_FALSE(TileMgr::CheckDeepUpEnterCanGen(&At(7, 4))) << "below the circle, a path whose turn is refused";
}

TEST_F(TileMgrTest, ACellTakesAPieceOnlyWhenNothingElseIsComingOrResting) {
    Build(test::FullBoard({"ENNNNNNNN"}));
    Tile& from = At(1, 0);
    Tile& into = At(2, 0);
    EXPECT_TRUE(TileMgr::IsCanBeFill(&from, &into));
    EXPECT_FALSE(TileMgr::IsCanBeFill(&from, nullptr));

    auto& resting = Make<JewelSprite>();
    into.elementSprite = &resting;
    EXPECT_FALSE(TileMgr::IsCanBeFill(&from, &into));
    // The resting piece stays in the cell from here on; once it is falling it no longer blocks, so
    // the checks below each see a single other cause.
    resting.isDropMoving = true;
    EXPECT_TRUE(TileMgr::IsCanBeFill(&from, &into)) << "a piece still falling will move on";

    auto& passing = Make<JewelSprite>();
    // A passing piece that comes from the asking cell itself does not block; one that comes from
    // (1, 1) does.
    passing.tileIndex = from.tileIndex;
    into.passingElement = &passing;
    EXPECT_TRUE(TileMgr::IsCanBeFill(&from, &into));
    passing.tileIndex = At(1, 1).tileIndex;
    EXPECT_FALSE(TileMgr::IsCanBeFill(&from, &into));
    into.passingElement = nullptr;

    // A piece that already aims at the cell reserves it, even before it arrives.
    into.AimingByElement = &Make<JewelSprite>();
    EXPECT_FALSE(TileMgr::IsCanBeFill(&from, &into));
    into.AimingByElement = nullptr;
    into.LockTile(TileLockType::CreatElement);
    EXPECT_FALSE(TileMgr::IsCanBeFill(&from, &into));
    into.UnlockTile(TileLockType::CreatElement);

    // An entrance is never filled from the side.
    EXPECT_TRUE(TileMgr::IsCanBeFill(&At(0, 1), &At(0, 0)));
    EXPECT_FALSE(TileMgr::IsCanBeObliqueFill(&At(0, 1), &At(0, 0)));
}

TEST_F(TileMgrTest, AnEffectLaysGroundOverACentredRectangleOfCellsItMayTouch) {
    Build(test::FullBoard({"NNNNNNNNN", "NNNNNNNNN", "NN.NNNNNN"}));
    // The arguments are the centre, the columns and the rows. Three by three around (0, 0) spans
    // -1 to 1 both ways, and the part off the board is cut away, leaving four cells.
    EXPECT_EQ(TileMgr::GetScopeListToGenGround(0, 3, 3), (std::vector<int>{0, 1, 1000, 1001}));
    EXPECT_EQ(TileMgr::GetScopeListToGenGround(2002, 1, 1), (std::vector<int>{})) << "a bare centre";
    // Even extents reach one further down and right.
    EXPECT_EQ(TileMgr::GetScopeListToGenGround(5005, 2, 2), (std::vector<int>{5005, 5006, 6005, 6006}));
    auto& wall = Make<JewelSprite>();
    // The element's table row is still empty, so it can neither break nor fall and its cell is
    // left out; setting one flag below brings 5006 back.
    At(5, 6).elementSprite = &wall;
    EXPECT_EQ(TileMgr::GetScopeListToGenGround(5005, 2, 1), (std::vector<int>{5005})) << "neither breaks nor falls";
    wall.excel.isCanDestroy = 1;
    EXPECT_EQ(TileMgr::GetScopeListToGenGround(5005, 2, 1), (std::vector<int>{5005, 5006}));
    // An extent of 0 acts as 1, so the result is columns 0 to 2 of row 1.
    EXPECT_EQ(TileMgr::GetScopeListToGenGround(1001, 3, 0), (std::vector<int>{1000, 1001, 1002})) << "one row";
}

TEST_F(TileMgrTest, LayersByIndexAnswerForCellsThatExist) {
    Build(test::FullBoard());
    auto& lock = Make<ChainLock>();
    TileMgr::AddChainLock(2002, &lock);
    EXPECT_TRUE(TileMgr::IsCovered(2002));
    EXPECT_TRUE(TileMgr::IsSCS(2002));
    EXPECT_EQ(TileMgr::GetCover(2002), &lock);
    At(2, 3).coverSprite = &Make<CoverSprite>();
    TileMgr::RemoveChainLock(2003);
    EXPECT_TRUE(TileMgr::IsCovered(2003)) << "only a chain lock is taken off";
    TileMgr::RemoveChainLock(2002);
    EXPECT_FALSE(TileMgr::IsCovered(2002));

    TileMgr::AddSurround(4004, &Make<IceCube>());
    EXPECT_TRUE(TileMgr::IsSurround(4004));
    TileMgr::RemoveSurround(4004);
    EXPECT_FALSE(TileMgr::IsSurround(4004));

    At(6, 6).skySprite = &Make<Cloud>();
    EXPECT_TRUE(TileMgr::IsSkyed(6006));
    // A cloud covers the cell but lets pieces fall, so the narrower question answers false.
    EXPECT_FALSE(TileMgr::IsSkyed_CanNotDrop(6006));
    // One index below the board and one above it: the lookups must answer false or null instead of
    // touching a cell that does not exist.
    for (int offBoard : {11000, -1004}) {
        EXPECT_FALSE(TileMgr::IsSkyed(offBoard));
        EXPECT_FALSE(TileMgr::IsSCS(offBoard));
        EXPECT_EQ(TileMgr::GetGround(offBoard), nullptr);
        EXPECT_EQ(TileMgr::GetElementSprite(offBoard), nullptr);
    }
}

TEST_F(TileMgrTest, ALongElementLearnsThroughWhichCellItWasReached) {
    Build(test::FullBoard());
    auto& column = Make<Column>();
    // One component stands in two cells, so the component alone cannot tell which of them was
    // meant.
    At(3, 3).elementSprite = &column;
    At(4, 3).elementSprite = &column;
    EXPECT_EQ(TileMgr::GetElementSprite(4, 3), &column);
    // GetElementSprite is no pure read: it writes the index it was asked for into the element, and
    // the latest lookup wins.
    EXPECT_EQ(column.tileIndexWhenGet, 4003);
    TileMgr::GetElementSprite(3003);
    EXPECT_EQ(column.tileIndexWhenGet, 3003);
}

TEST_F(TileMgrTest, TheGoalCounterCanAskWhetherAKindIsStillOnTheBoard) {
    Build(test::FullBoard({"NNNNNNNNN", "N.NNNNNNN"}));
    EXPECT_FALSE(TileMgr::IsHaveElementTypeInMap<FlowerPot>());
    At(1, 1).elementSprite = &Make<FlowerPot>();
    EXPECT_FALSE(TileMgr::IsHaveElementTypeInMap<FlowerPot>()) << "a bare cell does not count";
    At(7, 7).elementSprite = &Make<FlowerPot>();
    EXPECT_TRUE(TileMgr::IsHaveElementTypeInMap<FlowerPot>());
    // The only element that counts is the FlowerPot at (7, 7), so this answer has to come from its
    // base class.
    EXPECT_TRUE(TileMgr::IsHaveElementTypeInMap<FlexSprite>()) << "a derived kind counts";
    EXPECT_FALSE(TileMgr::IsHaveElementTypeInMap<JewelSprite>());
}

TEST_F(TileMgrTest, DropTimesOnlyMoveForwardAndTheBoardGoesWithDestroy) {
    Build(test::FullBoard({"N.NNNNNNN"}));
    TileMgr::SetDropTime(2, 1.5f);
    // The earlier time is ignored: 1.5 stays.
    TileMgr::SetDropTime(2, 1.0f);
    EXPECT_EQ(At(0, 2).recordDropTime, 1.5f);
    TileMgr::SetDropTime(1, 3.0f);
    EXPECT_EQ(At(0, 1).recordDropTime, 0.0f) << "a bare cell";
    // No expectation follows; an index off the board just has to pass without a crash.
    TileMgr::SetDropTime(11000, 3.0f);

    // TileMgr keeps its board in static state, so Destroy has to empty the lists and drop the
    // level as well, or the next board would meet the old cells.
    TileMgr::Destroy();
    EXPECT_EQ(TileMgr::GetTile(2), nullptr);
    EXPECT_TRUE(TileMgr::TileList().empty());
    EXPECT_TRUE(TileMgr::TileDropList().empty());
    EXPECT_EQ(TileMgr::levelLogic(), nullptr);
    EXPECT_EQ(TileMgr::levelConfig(), nullptr);
}

}  // namespace
}  // namespace vr
