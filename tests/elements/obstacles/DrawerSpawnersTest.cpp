// Bedside tables and pizza ovens: one to three hits to the first opening and three to every later one, each opening
// throwing up to three pieces onto chosen cells; hits are refused while they open, and the opening whose pieces cover
// the goal closes them for good.
#include "board/grid/Tile.h"
#include "elements/obstacles/BarrierBoard.h"
#include "elements/obstacles/barriers/BedTable.h"
#include "elements/obstacles/barriers/PizzaSpawn.h"

namespace vr::test {
namespace {

using State = DrawerSpawner::State;

// Hits tables and ovens up to their opening, then steps time past the throw, the reset and the
// flight, checking state, chosen cells and landed pieces at each stage. Targets are chosen at the
// opening hit, so finallyTargetList has to be read before the throw empties it. Count and
// AnyCellLocked scan the whole board once the pieces are down, which shows both that they arrived
// and that no cell was left locked.
class DrawerSpawnersTest : public BarrierBoardTest {
protected:
    // The cells holding a main-layer piece of the kind.
    static int Count(FlexElementType type) {
        int count = 0;
        for (Tile* tile : TileMgr::TileList()) {
            const ElementSprite* element = tile ? tile->elementSprite.Get() : nullptr;
            // The kind is tested before the cast, because a cell may be empty or hold a piece that
            // is no FlexSprite and has no flexType.
            if (element && element->Kind().IsA(FlexSprite::StaticKind()) &&
                static_cast<const FlexSprite*>(element)->flexType == type)
                ++count;
        }
        return count;
    }
    static bool AnyCellLocked() {
        for (Tile* tile : TileMgr::TileList())
            if (tile && tile->IsStatus_Locked()) return true;
        return false;
    }
};

TEST_F(DrawerSpawnersTest, ABedsideTableOpensOnItsThirdHitThrowsThreePinkJewelsAndNeedsThreeHitsAgain) {
    Board({"RGBRG", "GRBGB", "BGR.R"});
    // Ten is more than the three jewels of one opening, so the table goes back to idle3 instead of
    // closing.
    Goal(LevelCollectType::JewelPink, 10);
    auto& table = PutBarrier<BedTable>(2, 3, BarrierElementType::BedTable3);
    EXPECT_EQ(table.state, State::idle3);
    Hit(table);
    EXPECT_EQ(table.state, State::idle2);
    Hit(table);
    EXPECT_EQ(table.state, State::idle1);
    Hit(table);
    EXPECT_EQ(table.state, State::active);
    EXPECT_EQ(table.finallyTargetList.size(), 3u);
    EXPECT_FALSE(table.PreSubHp(table.tileIndex, false)) << "an opening table takes no hits";
    app_.Seconds(BedTable::kThrowDelay + 0.02);
    EXPECT_EQ(table.state, State::idle3) << "ready again, three hits from the next opening";
    EXPECT_EQ(table.ShowHp(), 3);
    // The table is ready again while its jewels are still in the air; the cells are checked for
    // locks only after the rise and the dive.
    app_.Seconds(DrawerSpawner::kRiseSeconds + DrawerSpawner::kDiveSeconds + 0.05);
    EXPECT_EQ(Count(FlexElementType::Jewel_Pink), 3);
    EXPECT_FALSE(AnyCellLocked());
    EXPECT_TRUE(logic_->bedsideTableLockGrids.empty());
    EXPECT_EQ(At(2, 3), &table);
}

TEST_F(DrawerSpawnersTest, WithoutAPinkGoalTheFirstOpeningClosesEveryBedsideTable) {
    Board({"RGBRG", "GRBGB", "BGR.."});
    Goal(LevelCollectType::JewelRed, 10);
    auto& other = PutBarrier<BedTable>(2, 4, BarrierElementType::BedTable3);
    // BedTable1 needs a single hit to open, so the closing of both tables can be read straight
    // after it.
    auto& table = PutBarrier<BedTable>(2, 3, BarrierElementType::BedTable1);
    Hit(table);
    EXPECT_EQ(other.state, State::close);
    EXPECT_EQ(table.state, State::close) << "the opening table closes with the others";
    EXPECT_TRUE(table.IsSpawnFinish);
    app_.Seconds(1.2);
    // The picture has no pink jewel, so the three counted are the thrown ones: closing does not
    // cancel a throw already chosen.
    EXPECT_EQ(Count(FlexElementType::Jewel_Pink), 3) << "it still throws what it chose";
    EXPECT_FALSE(other.PreSubHp(other.tileIndex, false));
    EXPECT_EQ(table.GetPlaneTargetWeight(table.tileIndex), 0);
}

TEST_F(DrawerSpawnersTest, APizzaOvenThrowsAtHalfASecondAndClosesItselfOnceItsPizzasCoverTheGoal) {
    Board({"RGBRG", "GRBGB", "BGR.."});
    Goal(LevelCollectType::Pizza, 2);
    auto& other = PutBarrier<PizzaSpawn>(2, 4, BarrierElementType::PizzaSpawn3);
    auto& oven = PutBarrier<PizzaSpawn>(2, 3, BarrierElementType::PizzaSpawn2);
    Hit(oven);
    EXPECT_EQ(oven.state, State::idle1);
    Hit(oven);
    EXPECT_EQ(oven.state, State::active);
    EXPECT_EQ(oven.finallyTargetList.size(), 2u) << "only as many pizzas as the goal wants";
    EXPECT_EQ(other.state, State::close) << "the other ovens close at once";
    app_.Seconds(PizzaSpawn::kThrowDelay + 0.02);
    EXPECT_TRUE(oven.finallyTargetList.empty()) << "thrown";
    // With the wait above this comes to 0.02 s past the reset, counted from the opening hit; until
    // then the oven is not yet closed, unlike the others.
    app_.Seconds(PizzaSpawn::kResetDelay - PizzaSpawn::kThrowDelay);
    EXPECT_EQ(oven.state, State::close) << "and the opening one at its reset";
    app_.Seconds(0.6);
    EXPECT_EQ(Count(FlexElementType::Pizza2), 2);
    EXPECT_FALSE(AnyCellLocked());
}

TEST_F(DrawerSpawnersTest, AThrowOnlyTargetsPiecesItMayReplace) {
    // Only three free cells hold coloured pieces that are not pink, and one more holds a pink jewel.
    Board({"RGP", "###", "..."});
    Goal(LevelCollectType::JewelPink, 10);
    auto& table = PutBarrier<BedTable>(2, 1, BarrierElementType::BedTable1);
    Hit(table);
    // Checked before the throw, because a pink jewel landing on the pink one would still read as P
    // at the end.
    for (int cell : table.finallyTargetList) EXPECT_NE(cell, TileU::GetIndex(0, 2)) << "never onto its own colour";
    app_.Seconds(1.2);
    // An empty cell reads as '.', so a lost jewel fails the comparison without LetterOf being
    // given a null piece.
    EXPECT_EQ(At(0, 2) ? PlayBoardTest::LetterOf(At(0, 2)) : '.', 'P');
}

}  // namespace
}  // namespace vr::test
