// The cake bomb: a candle lit per hit (a match's colour, or the next in line), and after the last one the cake flies
// up and its fireworks hit the whole board; cakes finished together go off one after the other.
#include "app/GameMgr.h"
#include "elements/obstacles/BlockBoard.h"
#include "elements/obstacles/large/CakeBomb.h"
#include "elements/obstacles/large/CakeBombCandle.h"
#include "engine/anim/Skeleton.h"

namespace vr::test {
namespace {

class CakeBombTest : public BlockBoardTest {
protected:
    CakeBomb& PutCake(int row, int col) {
        return PutLarge<CakeBomb>(LargeElementType::CakeBomb, std::make_shared<CakeBombConfig>(Cell(row, col)));
    }

    // The candles lit, in list order (green, green, blue, blue, red, red, yellow, yellow).
    static std::string Lit(const CakeBomb& cake) {
        std::string lit;
        for (const auto& ref : cake.candles) lit += ref.Get() && ref.Get()->state != CakeBombCandle::kUnlit ? '1' : '0';
        return lit;
    }

    static std::string Slot(const CakeBomb& cake, std::string_view name) {
        const SkeletonSlot* slot = cake.spine.Get()->Get<Skeleton>()->FindSlot(name);
        return slot ? slot->attachment : "?";
    }
};

TEST_F(CakeBombTest, AMatchLightsACandleOfItsColourUntilBothAreLit) {
    Board({"RGBYR", "GRBYG", "BGRYB"});
    CakeBomb& cake = PutCake(0, 0);
    ASSERT_EQ(cake.candles.size(), 8u);
    EXPECT_EQ(cake.ShowHp(), 8);
    for (int i = 0; i < 2; ++i) SideHitAt(cake, Cell(0, 1), FlexElementType::Jewel_Red);
    EXPECT_EQ(Lit(cake), "00001100");
    EXPECT_EQ(Slot(cake, "lazhu3"), "dr1");
    EXPECT_EQ(Slot(cake, "lazhu4"), "dr1");
    EXPECT_EQ(Slot(cake, "lazhu1"), "wdr1");
    EXPECT_EQ(cake.ShowHp(), 6);

    // A third red match and a pink one cost nothing.
    SideHitAt(cake, Cell(0, 1), FlexElementType::Jewel_Red);
    SideHitAt(cake, Cell(1, 1), FlexElementType::Jewel_Pink);
    EXPECT_EQ(cake.ShowHp(), 6);
    EXPECT_EQ(cake.Hp(), 6);
    EXPECT_EQ(cake.LockCount(), 0);

    // A two-colour ball lights the colour that still has a candle.
    cake.BeSideAttacked2(Cell(0, 1), static_cast<int>(FlexElementType::Jewel_Red),
                         static_cast<int>(FlexElementType::Jewel_Yellow));
    EXPECT_EQ(Lit(cake), "00001110");
}

TEST_F(CakeBombTest, OtherHitsLightTheCandlesInTheirOrder) {
    Board({"RGBYR", "GRBYG", "BGRYB"});
    CakeBomb& cake = PutCake(0, 0);
    const char* expected[] = {"10000000", "11000000", "11100000", "11110000", "11111000", "11111100", "11111110"};
    for (const char* lit : expected) {
        HitAt(cake, Cell(1, 1));
        EXPECT_EQ(Lit(cake), lit);
    }
}

// A match whose hit the cake cannot take (here its cell is held) lights nothing, and the next hit lights the next
// candle in line rather than none.
TEST_F(CakeBombTest, ARefusedSideHitLightsNoCandle) {
    Board({"RGBYR", "GRBYG", "BGRYB"});
    CakeBomb& cake = PutCake(0, 0);
    TileMgr::GetTile(Cell(0, 1))->LockTile(TileLockType::Other);
    SideHitAt(cake, Cell(0, 1), FlexElementType::Jewel_Blue);
    EXPECT_EQ(Lit(cake), "00000000");
    EXPECT_EQ(cake.curAttackType, FlexElementType::None);
    TileMgr::GetTile(Cell(0, 1))->UnlockTile(TileLockType::Other);
    HitAt(cake, Cell(0, 1));
    EXPECT_EQ(Lit(cake), "10000000");
}

TEST_F(CakeBombTest, EveryHitCountsForTheCakeGoal) {
    Board({"RGBYR", "GRBYG", "BGRYB"});
    Goal(LevelCollectType::TNT, 20);
    CakeBomb& cake = PutCake(0, 0);
    for (int hit = 1; hit <= 3; ++hit) {
        HitAt(cake, Cell(0, 0));
        EXPECT_EQ(Collected(LevelCollectType::TNT), hit);
    }
}

TEST_F(CakeBombTest, AFinishedCakeFliesUpAndItsFireworksHitTheBoard) {
    Board({"RGBYRG", "GRBYGB", "BGRYBR", "RGBYRG"});
    CakeBomb& cake = PutCake(0, 0);
    ElementSprite* jewel = At(3, 5);
    for (int hit = 0; hit < 8; ++hit) HitAt(cake, Cell(0, 0));
    EXPECT_EQ(cake.ShowHp(), 0);
    EXPECT_EQ(GameMgr::totalActivatingpecialDestroySCount(), 1) << "the board is busy until the blast is over";
    app_.Seconds(1.45);
    EXPECT_EQ(At(0, 0), &cake) << "it stands on its cells until it takes off";
    app_.Seconds(0.15);
    EXPECT_EQ(At(0, 0), nullptr);
    EXPECT_EQ(jewel->Hp(), 1);
    app_.Seconds(1.1);
    EXPECT_EQ(jewel->Hp(), 0) << "the fireworks go off 2.64 s after the last hit";
    app_.Seconds(3);
    EXPECT_EQ(GameMgr::totalActivatingpecialDestroySCount(), 0);
    EXPECT_FALSE(cake.GetNode().ActiveSelf()) << "back in its pool";
}

TEST_F(CakeBombTest, ASecondCakeWaitsForTheFirstToBeDone) {
    Board({"RGBYRG", "GRBYGB", "BGRYBR", "RGBYRG"});
    CakeBomb& first = PutCake(0, 0);
    CakeBomb& second = PutCake(0, 3);
    for (int hit = 0; hit < 8; ++hit) HitAt(first, Cell(0, 0));
    for (int hit = 0; hit < 8; ++hit) HitAt(second, Cell(0, 3));
    app_.Seconds(1.6);
    EXPECT_EQ(At(0, 0), nullptr);
    EXPECT_EQ(At(0, 3), &second);
    app_.Seconds(4.1);
    EXPECT_EQ(At(0, 3), &second) << "its take-off starts 4.23 s after the first's";
    app_.Seconds(0.3);
    EXPECT_EQ(At(0, 3), nullptr);
    app_.Seconds(4);
    EXPECT_EQ(GameMgr::totalActivatingpecialDestroySCount(), 0);
}

}  // namespace
}  // namespace vr::test
