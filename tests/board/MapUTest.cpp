/*
 * Checks the mapping between board cells and world positions in both directions: from a cell index
 * to its centre, and from a touched point back to a cell. Indices read as row * 1000 + column, so
 * 5004 is row 5, column 4; rows count downwards while y grows upwards. The position calls take no
 * level: they depend on the one LevelLogic holds and on shared values such as the centring offset,
 * so a test loads its level first and clears the shared values it changed.
 */
#include "board/grid/LevelMapU.h"
#include "board/grid/MapU.h"

#include "board/BoardFixture.h"
#include "core/ScreenU.h"
#include "play/flow/LevelSceneMgr.h"
#include "support/TestApp.h"

#include <cmath>

namespace vr {
namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class MapUTest : public test::BoardTest {};

TEST_F(MapUTest, CellsSitAroundTheCentreOfTheLevelsRectangle) {
    Run(test::FullBoard());
    // A full board has 11 rows and 9 columns, so cell (5, 4) is its middle. With tiles 1.16 wide,
    // column 0 lies 4 * 1.16 = 4.64 to the left and row 0 lies 5 * 1.16 = 5.8 up.
    ExpectNear(MapU::GetTilePosition_Local(0, 0), {-4.64f, 5.8f, 0});
    ExpectNear(MapU::GetTilePosition_Local(10, 8), {4.64f, -5.8f, 0});
    ExpectNear(MapU::GetTilePosition_Local(5004), {0, 0, 0});
    // A smaller rectangle has its own centre.
    Run(test::BoardLevel({"NN", "NN"}));
    // With an even number of rows and columns the centre is the corner the four cells share, so
    // each cell is half a tile, 0.58, away on both axes.
    ExpectNear(MapU::GetTilePosition_Local(0, 0), {-0.58f, 0.58f, 0});
    ExpectNear(MapU::GetTilePosition_Local(1001), {0.58f, -0.58f, 0});
}

TEST_F(MapUTest, EmptyBorderRowsAndColumnsAreCounted) {
    Run(test::FullBoard({".........", ".........", ".NNNNNNNN", ".NNNNNNNN", ".NNNNNNNN", ".NNNNNNNN", ".NNNNNNNN",
                         ".NNNNNNNN", ".NNNNNNNN", ".NNNNNNNN", ".NNNNNNNN"}));
    EXPECT_EQ(LevelMapU::GetUpEmptyRow(), 2);
    EXPECT_EQ(LevelMapU::GetDownEmptyRow(), 0);
    EXPECT_EQ(LevelMapU::GetLeftEmptyCol(), 1);
    EXPECT_EQ(LevelMapU::GetRightEmptyCol(), 0);
    // Half a tile of shift per surplus empty line: (0 - 1) * 1.16 / 2 = -0.58 moves the board left
    // over its empty column, and (2 - 0) * 1.16 / 2 = 1.16 moves it up over its two empty rows.
    glm::vec3 offset{(LevelMapU::GetRightEmptyCol() - LevelMapU::GetLeftEmptyCol()) * QMC::kTileSizeX / 2,
                     (LevelMapU::GetUpEmptyRow() - LevelMapU::GetDownEmptyRow()) * QMC::kTileSizeY / 2, 0};
    ExpectNear(offset, {-0.58f, 1.16f, 0});

    Run(test::BoardLevel({"...", "..."}));
    // With no cell at all, each count runs across the whole rectangle, so opposite sides are equal
    // and a shift worked out from them as above would be zero.
    EXPECT_EQ(LevelMapU::GetUpEmptyRow(), 2);
    EXPECT_EQ(LevelMapU::GetDownEmptyRow(), 2);
    EXPECT_EQ(LevelMapU::GetLeftEmptyCol(), 3);
    EXPECT_EQ(LevelMapU::GetRightEmptyCol(), 3);
}

// The mapping looked up once places every cell, and a cell off the board's edge, exactly where its own world
// position does.
void ExpectOneMappingPlacesEveryCell() {
    const MapU::LocalToWorld toWorld = MapU::LocalToWorldNow();
    for (int small = 0; small < QMC::kTileCount; ++small) {
        const int index = TileU::GetIndex(small);
        EXPECT_EQ(toWorld(MapU::GetTilePosition_Local(index)), MapU::GetTilePosition(index)) << index;
    }
    EXPECT_EQ(toWorld(MapU::GetTilePosition_Local(-1, 4)), MapU::GetTilePosition(-1, 4));
}

TEST_F(MapUTest, TheCentringShiftAppliesOnceTheBoardIsReady) {
    LevelLogic& logic = Run(test::FullBoard());
    // The shift is set before isMapReady, to show that it has no effect until the flag is up.
    // Afterwards cell 0 goes from -4.64 to -4.64 - 0.58 = -5.22 and from 5.8 to 5.8 + 1.16 = 6.96.
    LevelSceneMgr::emptyRowOrColOffset() = {-0.58f, 1.16f, 0};
    ExpectNear(MapU::GetTilePosition(0), {-4.64f, 5.8f, 0});
    ExpectOneMappingPlacesEveryCell();
    logic.isMapReady = true;
    ExpectNear(MapU::GetTilePosition(0, 0), {-5.22f, 6.96f, 0});
    ExpectOneMappingPlacesEveryCell();
    // The offset is reached through a static accessor and outlives this test's level. The EXPECT
    // checks above do not return on failure, so this reset is still reached.
    LevelSceneMgr::emptyRowOrColOffset() = {};
}

TEST_F(MapUTest, WithoutALevelScreenTheLastBoardOffsetStands) {
    Run(test::FullBoard());
    EXPECT_EQ(MapU::GetLevelMapBeautifulOffsetY(), MapU::recordOffY());
    MapU::recordOffY() = 0.25f;
    EXPECT_EQ(MapU::GetLevelMapBeautifulOffsetY(), 0.25f);
    // Cell (5, 4) has local position zero, so what remains is the recorded vertical offset alone.
    ExpectNear(MapU::GetTilePosition(5, 4), {0, 0.25f, 0});
    MapU::recordOffY() = 0;
}

// Every cell's centre, and points near its corners, are found again; just outside the board lie off-board cells.
void ExpectTouchesFindTheirCells() {
    // Half a tile would be 0.5, so 0.49 stays just inside the edge. The map scale is included
    // because touches are in world units, where a tablet's tiles are smaller.
    float inset = QMC::kTileSizeX * ScreenU::GetPadMapScale() * 0.49f;
    for (int small = 0; small < QMC::kTileCount; ++small) {
        int index = TileU::GetIndex(small);
        glm::vec3 centre = MapU::GetTilePosition(index);
        EXPECT_EQ(LevelMapU::GetTileIndexByWorldPos(centre), index);
        EXPECT_EQ(LevelMapU::GetTileIndexByWorldPos(centre + glm::vec3(-inset, inset, 0)), index);
        EXPECT_EQ(LevelMapU::GetTileIndexByWorldPos(centre + glm::vec3(inset, -inset, 0)), index);
    }
    glm::vec3 aboveTop = MapU::GetTilePosition(4) + glm::vec3(0, QMC::kTileSizeY * ScreenU::GetPadMapScale(), 0);
    EXPECT_EQ(TileU::GetRow(LevelMapU::GetTileIndexByWorldPos(aboveTop)), -1);
    EXPECT_FALSE(TileU::IsInMap911(LevelMapU::GetTileIndexByWorldPos(aboveTop)));
}

TEST_F(MapUTest, ATouchFindsTheCellUnderIt) {
    LevelLogic& logic = Run(test::FullBoard());
    ExpectTouchesFindTheirCells();
    logic.isMapReady = true;
    // Half a tile right and one tile down: a lookup that ignored the shift would land in a
    // neighbouring cell.
    LevelSceneMgr::emptyRowOrColOffset() = {0.58f, -1.16f, 0};
    ExpectTouchesFindTheirCells();
    LevelSceneMgr::emptyRowOrColOffset() = {};
    EXPECT_EQ(LevelMapU::getTileConfigByWorldPosition(MapU::GetTilePosition(3003))->tileIndex, 3003);
    // Row 11 is one past the last row, 10, so there is no config to return and the result is null.
    EXPECT_EQ(LevelMapU::getTileConfigByWorldPosition(MapU::GetTilePosition(11003)), nullptr);
}

TEST(MapUTabletTest, OnATabletTheBoardIsScaledAndTouchesStillFindTheirCells) {
    test::TestApp app({1536, 2048});
    ASSERT_TRUE(ScreenU::IsPadDevice());
    float scale = ScreenU::GetPadMapScale();
    // Guards the checks below: at a scale of 1 they would pass even if the scale were never
    // applied.
    ASSERT_LT(scale, 1.0f);
    World world;
    auto& logic = world.CreateNode("LevelLogic").Add<LevelLogic>();
    logic.levelConfig = test::FullBoard();
    ExpectNear(MapU::GetTilePosition(0), glm::vec3(-4.64f, 5.8f, 0) * scale);
    ExpectTouchesFindTheirCells();
    ExpectOneMappingPlacesEveryCell();
}

// A phone draws the board at its own size: what play works out in board units (a flight's time, a blast's rings) is
// what the world lengths give.
TEST_F(MapUTest, OnAPhoneBoardUnitsAreWorldUnits) {
    Run(test::FullBoard());
    EXPECT_EQ(MapU::BoardScale(), 1.0f);
    const glm::vec3 from = MapU::GetTilePosition(0, 0), to = MapU::GetTilePosition(10, 8);
    EXPECT_NEAR(MapU::BoardDistance(from, to), glm::length(glm::vec2(to - from)), 5e-4f);
    ExpectNear(MapU::ToWorldUnits({0.5f, -0.25f, 0}), {0.5f, -0.25f, 0});
}

// A tablet draws the board smaller, yet a distance on it is the phone's, and cells as far from a blast on every side
// are exactly as far, so that their rings land together.
TEST(MapUTabletTest, OnATabletDistancesOnTheBoardAreThePhones) {
    test::TestApp app({1536, 2048});
    ASSERT_LT(MapU::BoardScale(), 1.0f);
    World world;
    auto& logic = world.CreateNode("LevelLogic").Add<LevelLogic>();
    logic.levelConfig = test::FullBoard();
    const glm::vec3 blast = MapU::GetTilePosition(5, 4);
    // From (5, 4) to (10, 8) is 4 columns and 5 rows, so about 7.43 in unscaled tile lengths,
    // although both positions are drawn at the tablet's scale.
    EXPECT_NEAR(MapU::BoardDistance(blast, MapU::GetTilePosition(10, 8)),
                std::hypot(4 * QMC::kTileSizeX, 5 * QMC::kTileSizeY), 1e-3f);
    struct Ring {
        int cells[4][2];
    };
    // The rings lie two tiles away in a straight line, two tiles diagonally and one tile
    // diagonally. The distances are compared for exact equality, so even a rounding difference
    // between two sides fails.
    for (const Ring& ring : {Ring{{{3, 4}, {7, 4}, {5, 2}, {5, 6}}}, Ring{{{3, 2}, {7, 6}, {3, 6}, {7, 2}}},
                             Ring{{{4, 3}, {6, 5}, {4, 5}, {6, 3}}}}) {
        const float first = MapU::BoardDistance(blast, MapU::GetTilePosition(ring.cells[0][0], ring.cells[0][1]));
        for (const auto& [row, col] : ring.cells)
            EXPECT_EQ(MapU::BoardDistance(blast, MapU::GetTilePosition(row, col)), first) << row << "," << col;
    }
}

}  // namespace
}  // namespace vr
