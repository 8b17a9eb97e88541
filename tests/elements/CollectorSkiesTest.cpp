// The skies that collect pieces instead of taking hits: the picnic cloth, counted down by arrivals until it sweeps
// away, and the puzzle map, given one piece per cell.
#include "board/grid/SkyU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "elements/layers/PuzzleMap.h"
#include "elements/layers/TableCloth.h"
#include "play/PlayBoard.h"
#include "support/TestLog.h"

namespace vr::test {
namespace {

class CollectorSkiesTest : public PlayBoardTest {
protected:
    // Lays a cloth the way a level would: configure, place, Init, then register the same cloth in
    // every cell of its area. Without the last step the cells would not count as covered.
    TableCloth& LayCloth(int start, int end, int count) {
        auto& cloth = TakeSky<TableCloth>(SkyType::TableCloth);
        auto config = std::make_shared<TableClothConfig>(start, end);
        config->SetCollectData(LevelCollectType::JewelRed, count, 1);
        // The midpoint is the same whichever corner comes first: (1,2) with (0,0) gives row 0.5,
        // column 1 in either order.
        cloth.GetNode().SetWorldPosition((MapU::GetTilePosition(start) + MapU::GetTilePosition(end)) * 0.5f);
        cloth.Init(config);
        for (int cell : config->areaIndexList) SkyU::AddPicnicCloth(cell, &cloth);
        return cloth;
    }
    static bool Covered(int row, int col) { return TileMgr::GetSky(TileU::GetIndex(row, col)) != nullptr; }
    static bool Shown(const Ref<Node>& node) { return node.IsSet() && node->ActiveSelf(); }
};

TEST_F(CollectorSkiesTest, AClothCountsDownOnArrivalsAndSweepsAwayFreeingItsCells) {
    Board({"RGB", "GBR", "BRG"});
    // Given from its lower-right corner: placed and sized as from its upper left.
    TableCloth& cloth = LayCloth(TileU::GetIndex(1, 2), TileU::GetIndex(0, 0), 10);
    EXPECT_EQ(cloth.cellsRow, 2);
    EXPECT_EQ(cloth.cellsCol, 3);
    EXPECT_EQ(cloth.collectCountText->Text(), "10");
    // The reservation is asked of the piece under the cloth and refused there, so a covered piece
    // cannot be hit either.
    EXPECT_FALSE(At(0, 0)->PreSubHp(At(0, 0)->tileIndex, false)) << "a cloth takes no hits";
    EXPECT_TRUE(TileMgr::GetTile(TileU::GetIndex(0, 1))->IsInvincible());

    cloth.OnCollectTargetDestroyed(0);
    EXPECT_EQ(cloth.needCollectCount, 9);
    EXPECT_EQ(cloth.collectCountText->Text(), "9");
    EXPECT_FLOAT_EQ(cloth.collectCountText->fontSize, 4.8f) << "one digit is shown larger";
    // The first arrival took the count from 10 to 9, and these nine bring it to 0.
    for (int i = 0; i < 9; ++i) cloth.OnCollectTargetDestroyed(0);
    EXPECT_TRUE(cloth.IsCollectColorOver());
    cloth.OnCollectTargetDestroyed(0);
    EXPECT_EQ(cloth.needCollectCount, 0) << "an arrival after the last is ignored";

    EXPECT_TRUE(Covered(0, 0)) << "the cloth stays while it rolls up";
    app_.Seconds(3);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) EXPECT_FALSE(Covered(row, col)) << row << " " << col;
    EXPECT_TRUE(cloth.isDestory);
    EXPECT_TRUE(LevelLogic::isNeedCheckMatch()) << "the freed pieces may match";
}

TEST_F(CollectorSkiesTest, TheCountShrinksAsItGrowsAndAClothOfNothingNeverEnds) {
    // The size goes by the number of digits, so the values sit on both sides of each step: 9 and
    // 10, then 99 and 100.
    EXPECT_FLOAT_EQ(TableCloth::CountFontSize(9), 4.8f);
    EXPECT_FLOAT_EQ(TableCloth::CountFontSize(10), 3.7f);
    EXPECT_FLOAT_EQ(TableCloth::CountFontSize(99), 3.7f);
    EXPECT_FLOAT_EQ(TableCloth::CountFontSize(100), 2.4f);

    Board({"RG", "GB"});
    TableCloth& cloth = LayCloth(TileU::GetIndex(0, 0), TileU::GetIndex(1, 1), 0);
    // A count of 0 reads as finished from the start, yet the cloth leaves only when an arrival
    // brings the count down to 0. Here the arrival finds it at 0 already and is ignored.
    EXPECT_TRUE(cloth.IsCollectColorOver());
    cloth.OnCollectTargetDestroyed(0);
    app_.Seconds(3);
    EXPECT_TRUE(Covered(0, 0)) << "a cloth that wants nothing keeps its cells";
}

TEST_F(CollectorSkiesTest, AClothWhoseBarCannotLoadStillLeavesTheBoard) {
    Board({"RG", "GB"});
    TableCloth& cloth = LayCloth(TileU::GetIndex(0, 0), TileU::GetIndex(1, 1), 1);
    // Changed after Init and before the single arrival that finishes the cloth, so the failed load
    // falls into the sweep. The cells must be freed even though there is no bar to animate.
    cloth.barAddress = "Prefabs/Element/Sky/TableCloth/NoSuchBar";
    ExpectLoggedErrors({"NoSuchBar", "the picnic cloth's bar did not load"});
    cloth.OnCollectTargetDestroyed(0);
    app_.Seconds(2);
    EXPECT_FALSE(Covered(0, 0));
    EXPECT_FALSE(Covered(1, 1));
    EXPECT_TRUE(cloth.isDestory);
}

TEST_F(CollectorSkiesTest, AMapTakesOnePiecePerCellAndLeavesAfterTheLastLands) {
    Board({"RGB", "GBR"});
    auto& map = TakeSky<PuzzleMap>(SkyType::PuzzleMap);
    // Three cells in an L: the map follows the list, not its bounding box.
    const int a = TileU::GetIndex(0, 0), b = TileU::GetIndex(0, 1), c = TileU::GetIndex(1, 1);
    auto config = std::make_shared<PuzzleMapConfig>(std::vector<int>{a, b, c});
    // One piece for each of the three cells, so the count runs out just as the last free cell is
    // given away.
    config->collectCount = 3;
    map.Init(config);
    for (int cell : config->areaIndexList) SkyU::AddPuzzleMap(cell, &map);
    map.RefreshAllCell();
    EXPECT_FALSE(Covered(1, 0));
    // Cell b is at (0,1) with a on its left and c below it, and nothing of the map above or to the
    // right. That makes it an upper right corner.
    PuzzleMapCell& corner = *(*map.puzzleMapCellDic->Find(b));
    EXPECT_TRUE(Shown(corner.rightUpObj)) << "left and down neighbours in the area";
    EXPECT_TRUE(Shown(corner.InFrame_RightUp));

    std::vector<int> targets;
    // A piece is counted twice: subCollectCount when it is sent off and subRealCollectCount when
    // it lands. After this loop the map wants no more pieces, although none has landed.
    for (int i = 0; i < 3; ++i) {
        targets.push_back(map.getFlyTargetIndex());
        map.subCollectCount();
    }
    std::vector<int> sorted = targets;
    std::ranges::sort(sorted);
    EXPECT_EQ(sorted, (std::vector<int>{a, b, c})) << "each cell is given exactly one piece";
    EXPECT_TRUE(map.IsCollectColorOver());
    EXPECT_EQ(map.getFlyTargetIndex(), -1) << "no free cell is left";

    // The pieces land out of order; the hit shows at the oldest place still pending.
    const glm::vec3 oldest = map.collectPosList.front();
    // Three places are pending, one per piece sent, and PlayHit uses up the front one. Two remain,
    // so front() is still valid afterwards.
    map.PlayHit();
    EXPECT_NE(map.collectPosList.front(), oldest);
    // Each landing is counted first and reported with its cell second. b lands before a, so the
    // seam between them can only go once a is in.
    map.subRealCollectCount();
    map.OnCollectTargetDestroyed(b);
    map.subRealCollectCount();
    map.OnCollectTargetDestroyed(a);
    Node* shape = corner.ShownShape();
    ASSERT_NE(shape, nullptr);
    EXPECT_TRUE(shape->Find("Puzzle")->ActiveSelf()) << "the landed piece shows";
    EXPECT_FALSE(shape->Find("OutLineEx_Left")->ActiveSelf()) << "the seam between two landed pieces goes";
    // The cell below is c, whose piece is still on its way, so that edge keeps its outline.
    EXPECT_TRUE(shape->Find("OutLineEx_Down")->ActiveSelf());
    map.OnCollectTargetDestroyed(c);  // reported before its count: the end waits for the last landing
    app_.Seconds(0.5);
    EXPECT_TRUE(Covered(0, 0));
    // This is the third landing counted, so the repeated report for c now starts the ending that
    // the earlier one could not.
    map.subRealCollectCount();
    map.OnCollectTargetDestroyed(c);
    EXPECT_TRUE(map.isPlayingDestroyAnimation);
    app_.Seconds(1.3);
    EXPECT_TRUE(map.isDestory);
    for (int cell : {a, b, c}) EXPECT_EQ(TileMgr::GetSky(cell), nullptr) << cell;
}

}  // namespace
}  // namespace vr::test
