// The straight obstacles: a column's body slides a cell into its head for every hit, freeing its cells from the start
// end, each once, and the head breaks when only its own cell is left; the tape measure serves one hit a cool-down and
// frees its tip first.
#include "board/grid/Tile.h"
#include "elements/obstacles/LargeBoard.h"
#include "elements/obstacles/large/Column.h"
#include "elements/obstacles/large/IceCrusher.h"
#include "elements/obstacles/large/LargeSpriteU.h"
#include "elements/obstacles/large/PunchBox.h"
#include "elements/obstacles/large/StoneColumn.h"
#include "elements/obstacles/large/TapeMeasure2.h"
#include "support/TestLog.h"

namespace vr::test {
namespace {

class ColumnsTest : public LargeBoardTest {
protected:
    // A record of the level file; wooden columns and ice crushers keep their head under "StartIndex".
    static std::string Line(std::string_view section, int first, int second) {
        return "\"" + std::string(section) + "\": [{\"StartIndex\": " + std::to_string(first) +
               ", \"EndIndex\": " + std::to_string(second) + "}],";
    }

    static bool Free(int row, int col) { return TileMgr::GetElementSprite(TileU::GetIndex(row, col)) == nullptr; }

    // Frames until the slide has stopped; its length in seconds.
    float UntilArrived(StraightColumn& column) {
        int frames = 0;
        for (; frames < 600 && column.isBodyMovIng; ++frames) app_.Frames(1);
        return static_cast<float>(frames) / 60;
    }
};

TEST_F(ColumnsTest, AThreeCellCrusherSlidesACellAHitAndBreaksOnItsHeadsCell) {
    // The crusher runs down column 1 from row 0, its head on row 2.
    LargeBoard({"R.GY", "G.BR", "B.YG", "RGBY"}, Line("IceCrusherDic", 2001, 1));
    Goal(LevelCollectType::IceCrusher, 1);
    auto* crusher = LargeAt<IceCrusher>(0, 1);
    ASSERT_NE(crusher, nullptr);
    ASSERT_EQ(LargeAt<IceCrusher>(2, 1), crusher);
    EXPECT_EQ(crusher->ShowHp(), 2) << "three cells take two hits";
    EXPECT_EQ(crusher->headTileIndex, TileU::GetIndex(2, 1));

    HitAt(2, 1);
    EXPECT_TRUE(crusher->isBodyMovIng);
    app_.Seconds(0.25);
    EXPECT_FALSE(Free(0, 1)) << "not yet 0.6 of a cell";
    app_.Seconds(0.1);
    EXPECT_TRUE(Free(0, 1)) << "0.6 of a cell past the start cell";
    EXPECT_NEAR(UntilArrived(*crusher) + 0.35f, 0.5f, 2.0f / 60) << "a cell takes half a second";
    EXPECT_EQ(crusher->unlockIndex, 1);
    EXPECT_EQ(Collected(LevelCollectType::IceCrusher), 0);

    EXPECT_TRUE(Free(0, 1));
    HitAt(1, 1);
    EXPECT_EQ(Collected(LevelCollectType::IceCrusher), 1) << "the goal counts at the last hit";
    UntilArrived(*crusher);
    EXPECT_TRUE(Free(1, 1));
    EXPECT_TRUE(Free(2, 1)) << "the head's cell at the end";
    EXPECT_FALSE(crusher->GetNode().ActiveSelf()) << "back in its pool";
}

TEST_F(ColumnsTest, HitsTogetherMakeOneSlideThatFreesEachCellOnceAndAFurtherHitIsRefused) {
    // A wooden column along row 1 from column 0 to its head on column 3.
    LargeBoard({"RGBYR", "....G", "BYRGB"}, Line("Column", 1003, 1000));
    auto* column = LargeAt<Column>(1, 0);
    ASSERT_NE(column, nullptr);
    ASSERT_EQ(column->ShowHp(), 3);
    EXPECT_EQ(column->GetNode().LocalEuler().z, 90) << "running right, the body reaches left from the head";
    EXPECT_EQ(column->GetPlaneTargetWeight(TileU::GetIndex(1, 0)) + 1,
              column->GetPlaneTargetWeight(TileU::GetIndex(1, 1)))
        << "a plane likes the tail cell least";

    for (int col : {0, 1, 2}) HitAt(1, col);
    ExpectLoggedErrors({"扣血超过实际血量"});
    column->BeAttacked(TileU::GetIndex(1, 2), 0, true, false);
    EXPECT_EQ(column->ShowHp(), 0);
    std::vector<int> freedOrder;
    for (int frame = 0; frame < 120 && column->isBodyMovIng; ++frame) {
        app_.Frames(1);
        for (int col = 0; col < 4; ++col)
            if (Free(1, col) && !std::ranges::count(freedOrder, col)) freedOrder.push_back(col);
    }
    EXPECT_EQ(freedOrder, (std::vector<int>{0, 1, 2, 3})) << "from the start end, the head's cell last";
    EXPECT_EQ(column->unlockIndex, 3);
    EXPECT_FALSE(column->GetNode().ActiveSelf());
    // A freed cell refills at once.
    EXPECT_LE(TileMgr::GetTile(TileU::GetIndex(1, 0))->recordDropTime, logic_->passTime);
}

TEST_F(ColumnsTest, AStoneColumnHoldsEveryCellItFreesAndCrumblesBeforeItsLast) {
    LargeBoard({"R.GY", "G.BR", "BGYG"}, Line("stoneColumnDic", 1, 1001));
    auto* stone = LargeAt<StoneColumn>(0, 1);
    ASSERT_NE(stone, nullptr);
    ASSERT_EQ(stone->ShowHp(), 1);
    HitAt(0, 1);
    const float slide = UntilArrived(*stone);
    EXPECT_NEAR(slide, 1 / 1.82f, 2.0f / 60) << "a little slower than the others";
    EXPECT_TRUE(Free(0, 1));
    EXPECT_NEAR(TileMgr::GetTile(TileU::GetIndex(0, 1))->recordDropTime - logic_->passTime, StoneColumn::kRefillDelay,
                1e-3f)
        << "held from refilling for a moment";
    EXPECT_EQ(stone->headAnimation.Get()->Current(), "break");
    app_.Seconds(0.6);
    EXPECT_TRUE(Free(1, 1));
    EXPECT_FALSE(stone->GetNode().ActiveSelf());
}

TEST_F(ColumnsTest, ATapeMeasureServesAHitACoolDownAndWindsInFromItsTip) {
    Board({"R.GY", "G.BR", "B.YG", "RGBY"});
    ObjectPool* pool = pools_->GetLargeSpritePool("TapeMeasure2_Down");
    ASSERT_NE(pool, nullptr);
    auto* tape = pool->ApplyObject(true)->Get<TapeMeasure2>();
    ASSERT_NE(tape, nullptr);
    auto record = std::make_shared<TapeMeasure2Config>(TileU::GetIndex(0, 1), TileU::GetIndex(2, 1));
    tape->Init(record);
    LargeSpriteU::SetAreaElementSprite(record->areaIndexList, tape);
    ASSERT_EQ(tape->ShowHp(), 2);

    HitAt(1, 1);
    app_.Seconds(0.1);
    HitAt(1, 1);
    EXPECT_EQ(tape->waitAttackCount, 1) << "the first is served at once, the second waits its turn";
    app_.Seconds(0.3);
    EXPECT_TRUE(Free(2, 1)) << "the tip's cell first";
    EXPECT_FALSE(Free(1, 1));
    app_.Seconds(0.2);
    EXPECT_FALSE(Free(1, 1)) << "the second is served a cool-down after the first";
    app_.Seconds(0.4);
    EXPECT_TRUE(Free(1, 1));
    EXPECT_TRUE(Free(0, 1)) << "the case's own cell last";
    EXPECT_FALSE(tape->GetNode().ActiveSelf());
}

// A record made in memory rather than read from a file (the level file refuses these) that lays no line, or a punch
// box that wants no colour, is refused with a word in the log, and its obstacle stands on none of its cells: the
// pieces there stay and play on.
TEST_F(ColumnsTest, ARefusedRecordStandsOnNoCell) {
    ExpectLoggedErrors({"column at 0", "punch box at 3000"});
    Board({"RGBY", "GRBY", "BYRG", "RGBY"});
    logic_->levelConfig->columnDic.Set(0, std::make_shared<ColumnConfig>(0, TileU::GetIndex(1, 1)));
    logic_->levelConfig->punchBoxConfigDic.Set(3000, std::make_shared<PunchBoxConfig>(3000, 2000));
    logic_->InitLargeType();
    for (int cell : {0, 1, 1000, 1001, 2000, 3000}) {
        const ElementSprite* piece = TileMgr::GetElementSprite(cell);
        ASSERT_NE(piece, nullptr) << cell;
        EXPECT_FALSE(piece->Kind().IsA(LargeSprite::StaticKind())) << cell;
    }
}

}  // namespace
}  // namespace vr::test
