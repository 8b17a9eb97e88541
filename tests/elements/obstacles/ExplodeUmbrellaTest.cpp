// The exploding umbrella: a match takes down a flag of its colour, other hits the first flag up, and with the last
// one down it bursts over the whole board.
#include "elements/obstacles/BlockBoard.h"
#include "elements/obstacles/large/ExplodeUmbrella.h"

namespace vr::test {
namespace {

class ExplodeUmbrellaTest : public BlockBoardTest {
protected:
    ExplodeUmbrella& PutUmbrella(int row, int col, LargeElementType type) {
        auto record = std::make_shared<ExplodeUmbrellaConfig>(Cell(row, col));
        record->umbrellaType = type;
        record->largeType = type;
        // The level warms the two-colour burst for every board.
        effects_->SetSpecialParticlePool("Total/DoubleColorExplode");
        return PutLarge<ExplodeUmbrella>(type, record);
    }

    // The colours of the flags still up, in their order.
    static std::string Flags(const ExplodeUmbrella& umbrella) {
        std::string flags;
        for (const auto& flag : umbrella.flagList) flags += flag.Get() ? flag.Get()->Name() : "?";
        return flags;
    }
};

TEST_F(ExplodeUmbrellaTest, AMatchTakesDownAFlagOfItsColourAndOtherHitsTheFirst) {
    Board({"RGBYR", "GRBYG", "BGRYB"});
    ExplodeUmbrella& umbrella = PutUmbrella(0, 0, LargeElementType::ExplodeUmbrella4);
    ASSERT_EQ(Flags(umbrella), "1234");
    EXPECT_EQ(umbrella.colorList, (std::vector<int>{1, 2, 3, 4}));
    SideHitAt(umbrella, Cell(0, 1), FlexElementType::Jewel_Red);
    EXPECT_EQ(Flags(umbrella), "234");
    EXPECT_EQ(umbrella.ShowHp(), 3);
    SideHitAt(umbrella, Cell(0, 1), FlexElementType::Jewel_Red);
    EXPECT_EQ(umbrella.ShowHp(), 3) << "no red flag is left";
    EXPECT_EQ(umbrella.Hp(), 3);
    umbrella.BeSideAttacked2(Cell(0, 1), static_cast<int>(FlexElementType::Jewel_Red),
                             static_cast<int>(FlexElementType::Jewel_Yellow));
    EXPECT_EQ(Flags(umbrella), "23");
    HitAt(umbrella, Cell(1, 1));
    EXPECT_EQ(Flags(umbrella), "3");
}

TEST_F(ExplodeUmbrellaTest, TheSixFlagUmbrellaHangsTwoOfEachOfThreeColours) {
    Board({"RGBYR", "GRBYG", "BGRYB"});
    ExplodeUmbrella& umbrella = PutUmbrella(0, 0, LargeElementType::ExplodeUmbrella6);
    EXPECT_EQ(Flags(umbrella), "124124");
    EXPECT_EQ(umbrella.ShowHp(), 6);
    SideHitAt(umbrella, Cell(0, 1), FlexElementType::Jewel_Blue);
    EXPECT_EQ(umbrella.ShowHp(), 6);
}

TEST_F(ExplodeUmbrellaTest, TheLastFlagBurstsItOverTheWholeBoard) {
    Board({"RGBYRG", "GRBYGB", "BGRYBR", "RGBYRG"});
    ExplodeUmbrella& umbrella = PutUmbrella(0, 0, LargeElementType::ExplodeUmbrella4);
    ElementSprite* far = At(3, 5);
    for (int hit = 0; hit < 4; ++hit) HitAt(umbrella, Cell(0, 0));
    EXPECT_EQ(At(0, 0), nullptr);
    app_.Seconds(2);
    EXPECT_EQ(far->Hp(), 0) << "the burst reached the far corner";
}

// A flag that a refused match picked is not the one the next hit takes down, and an umbrella with no flag left up
// still takes its hits.
TEST_F(ExplodeUmbrellaTest, HitsWithoutTheirFlagStillLand) {
    Board({"RGBYR", "GRBYG", "BGRYB"});
    ExplodeUmbrella& umbrella = PutUmbrella(0, 0, LargeElementType::ExplodeUmbrella4);
    TileMgr::GetTile(Cell(0, 1))->LockTile(TileLockType::Other);
    SideHitAt(umbrella, Cell(0, 1), FlexElementType::Jewel_Yellow);
    TileMgr::GetTile(Cell(0, 1))->UnlockTile(TileLockType::Other);
    HitAt(umbrella, Cell(0, 0));
    EXPECT_EQ(Flags(umbrella), "234");
    umbrella.flagList.clear();
    HitAt(umbrella, Cell(0, 0));
    EXPECT_EQ(umbrella.ShowHp(), 2);
}

}  // namespace
}  // namespace vr::test
