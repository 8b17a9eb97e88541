// The board collectors: which of them want a cleared piece, which get it, and the copy's flight to them, which
// counts it on landing; and the forced removal of a locked cell's piece.
#include "board/grid/MapU.h"
#include "board/grid/SkyU.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "core/ScreenU.h"
#include "elements/layers/PuzzleMap.h"
#include "elements/layers/TableCloth.h"
#include "play/PlayBoard.h"
#include "play/flow/LevelLogicU.h"

namespace vr::test {
namespace {

// Builds collectors by hand on a plain board, so each test chooses the cells, wants and priorities
// itself.
class BoardCollectorsTest : public PlayBoardTest {
protected:
    // The wanted type, count and priority go into the config before Init receives it. The cloth is
    // then entered twice, under its cell in SkyU and as a cell in the level's list of cloths, so
    // that it can be found from either side.
    TableCloth& LayCloth(int row, int col, LevelCollectType type, int count, int priority) {
        auto& cloth = TakeSky<TableCloth>(SkyType::TableCloth);
        const int cell = TileU::GetIndex(row, col);
        auto config = std::make_shared<TableClothConfig>(cell, cell);
        config->SetCollectData(type, count, priority);
        cloth.GetNode().SetWorldPosition(MapU::GetTilePosition(cell));
        cloth.Init(config);
        SkyU::AddPicnicCloth(cell, &cloth);
        logic_->picnicClothLocatedArr.push_back(cell);
        return cloth;
    }
    // Each covered cell points to the map in SkyU, but the level's list gets only the first cell,
    // so a map is listed once whatever its size. The cells must not be empty, and the order of the
    // calls is the order of the maps in that list.
    PuzzleMap& LayMap(std::vector<int> cells, int count) {
        auto& map = TakeSky<PuzzleMap>(SkyType::PuzzleMap);
        auto config = std::make_shared<PuzzleMapConfig>(cells);
        config->collectCount = count;
        map.Init(config);
        for (int cell : cells) SkyU::AddPuzzleMap(cell, &map);
        map.RefreshAllCell();
        logic_->puzzleMapLocatedArr.push_back(cells.front());
        return map;
    }
    static int Cell(int row, int col) { return TileU::GetIndex(row, col); }
};

TEST_F(BoardCollectorsTest, AnOpenPuzzleMapTakesPuzzleColoursOnlyAndClothsOfTheLowestPriorityShare) {
    Board({"RGBYP", "GBRYP", "BRGYP"});
    EXPECT_FALSE(LevelLogicU::IsNeedCollect(LevelCollectType::JewelBlue)) << "no collector on the board";
    TableCloth& first = LayCloth(0, 0, LevelCollectType::JewelBlue, 5, 2);
    TableCloth& second = LayCloth(0, 1, LevelCollectType::JewelBlue, 5, 2);
    EXPECT_EQ(LevelLogicU::GetCollectTypeElementList(LevelCollectType::JewelBlue).size(), 2u) << "a tie shares";
    // Priority 1 beats the two cloths at 2, so the list shrinks from two entries to one: a lower
    // number goes first, and only equals share.
    TableCloth& third = LayCloth(0, 2, LevelCollectType::JewelBlue, 5, 1);
    auto list = LevelLogicU::GetCollectTypeElementList(LevelCollectType::JewelBlue);
    ASSERT_EQ(list.size(), 1u);
    // The cast gives the cloth's address as the interface sees it, which need not be the address
    // of the cloth itself, so like is compared with like.
    EXPECT_EQ(list.front(), static_cast<ICollectElement*>(&third)) << "the lowest priority alone";
    (void)first, (void)second;

    PuzzleMap& map = LayMap({Cell(2, 3), Cell(2, 4)}, 2);
    // A second map of the same priority, laid later. It must stay out of the answer as long as the
    // first still wants pieces.
    LayMap({Cell(1, 3), Cell(1, 4)}, 2);
    EXPECT_TRUE(LevelLogicU::IsNeedCollect(LevelCollectType::JewelBlue)) << "a cloth wanting it comes first";
    EXPECT_FALSE(LevelLogicU::IsNeedCollect(LevelCollectType::JewelRed)) << "the open map turns other colours away";
    // Even with true passed in, the answer is no: while a map is open its refusal outweighs the
    // flag the piece brings.
    EXPECT_FALSE(LevelLogicU::IsCollectNeedFlyToElement(true, LevelCollectType::JewelRed));
    EXPECT_TRUE(LevelLogicU::IsNeedCollect(LevelCollectType::PuzzleRed));
    auto maps = LevelLogicU::GetCollectTypeElementList(LevelCollectType::PuzzleGreen);
    ASSERT_EQ(maps.size(), 1u) << "of two maps of one priority, the first";
    EXPECT_EQ(maps.front(), static_cast<ICollectElement*>(&map));

    // Sets the first map to wanting nothing, as if all its pieces had been sent, without playing
    // any flights.
    map.needCollectCount = 0;
    EXPECT_TRUE(LevelLogicU::IsNeedCollect(LevelCollectType::PuzzleRed)) << "the next open map decides now";
    EXPECT_FALSE(LevelLogicU::IsCollectNeedFlyToElement(false, LevelCollectType::JewelRed))
        << "with no map or cloth deciding, the piece's own flag";
}

TEST_F(BoardCollectorsTest, ACopyFliesToEachClothAndIsCountedOnLanding) {
    Board({"RGBYP", "GBRYP", "BRGYP", "RGBYP"});
    TableCloth& near = LayCloth(0, 0, LevelCollectType::JewelRed, 5, 1);
    TableCloth& far = LayCloth(0, 4, LevelCollectType::JewelRed, 5, 1);
    // One cleared piece serves both cloths: each gets a copy of its own and counts it in full, so
    // both go from 5 to 4 and the piece is not split between them.
    LevelLogicU::CollectedElementTarget(LevelCollectType::JewelRed, MapU::GetTilePosition(Cell(3, 2)), true, 0.65f);
    EXPECT_EQ(near.needCollectCount, 5) << "not before it lands";
    // Half a second is still inside the flight; with the next 0.6 s the total is 1.1 s, and both
    // copies have landed.
    app_.Seconds(0.5);
    EXPECT_EQ(near.needCollectCount, 5);
    app_.Seconds(0.6);
    EXPECT_EQ(near.needCollectCount, 4);
    EXPECT_EQ(far.needCollectCount, 4);
    // Without a flight there is no landing to wait for, so the count goes from 4 to 3 inside the
    // call and no frame needs to run.
    LevelLogicU::CollectedElementTarget(LevelCollectType::JewelRed, glm::vec3(0.0f), false, 0.65f);
    EXPECT_EQ(near.needCollectCount, 3) << "counted at once without a flight";
}

TEST_F(BoardCollectorsTest, APuzzleColourFillsACellOfTheMapAndAFullMapSendsNothing) {
    Board({"rgb", "gbr", "brg"});
    PuzzleMap& map = LayMap({Cell(0, 0), Cell(0, 1)}, 2);
    // No frame runs between the three calls, so the third is decided while the first two pieces
    // are still in the air.
    for (int i = 0; i < 3; ++i)
        LevelLogicU::CollectedElementTarget(LevelCollectType::PuzzleRed, MapU::GetTilePosition(Cell(2, 2)), true,
                                            0.65f);
    // A map lowers this count when a piece is sent, unlike a cloth, which waits for the landing.
    // That keeps a third piece from being sent to a map that two pieces in flight will fill.
    EXPECT_EQ(map.needCollectCount, 0) << "two cells, two pieces sent";
    EXPECT_EQ(map.flyTargetIndexList.size(), 2u) << "the third found no free cell";
    app_.Seconds(1.5);
    // The real count is the one that follows the landings. It reaches 0 only after the flights, so
    // the two counts differ while pieces are on their way.
    EXPECT_EQ(map.realCollectCount, 0) << "both landed";
}

TEST_F(BoardCollectorsTest, AForcedRemovalTakesThePieceOffItsLockedCellOnce) {
    Board({"RG", "GB"});
    const int cell = Cell(0, 1);
    // Makes sure there is a piece to begin with, or the empty cell after the call would prove
    // nothing.
    ASSERT_NE(TileMgr::GetElementSprite(cell), nullptr);
    LevelLogicU::DestroyTileElementAmongLock(cell);
    EXPECT_EQ(TileMgr::GetElementSprite(cell), nullptr);
    LevelLogicU::DestroyTileElementAmongLock(cell);  // nothing left there: nothing happens
    EXPECT_EQ(TileMgr::GetElementSprite(cell), nullptr);
}

}  // namespace
}  // namespace vr::test
