// The oil box: a balloon burst a hit, the colour of a match beside it choosing which, a goal item a balloon, and the
// basket gone with its last balloon.
#include "elements/obstacles/LargeBoard.h"
#include "elements/obstacles/large/OilBox.h"
#include "support/TestLog.h"

namespace vr::test {
namespace {

// Every box here covers the four cells from (1,1) to (2,2). Two kinds of number are in play: a
// slot, the balloon's place in colorList and bollonSpriteList, and the colour value stored in that
// slot.
class OilBoxTest : public LargeBoardTest {
protected:
    // The dots in the rows leave the two-by-two gap the box fills, and tileIndex 1001 is row 1,
    // column 1. A missing box throws, because a helper that returns a reference cannot use the
    // fatal ASSERT macros.
    OilBox& Box(BallonBoxColorType colours) {
        LargeBoard({"RGBY", "G..B", "Y..R"}, "\"oilBoxConfigDic\": [{\"tileIndex\": 1001, \"oilBoxColorType\": " +
                                                 std::to_string(static_cast<int>(colours)) + "}],");
        auto* box = LargeAt<OilBox>(1, 1);
        if (!box) throw std::runtime_error("no oil box");
        return *box;
    }
    // Leaving out the second colour sends the hit through BeSideAttacked, and giving one sends it
    // through BeSideAttacked2.
    static void SideHit(OilBox& box, FlexElementType colour, FlexElementType second = FlexElementType::None) {
        const int cell = TileU::GetIndex(1, 1);
        if (second == FlexElementType::None)
            box.BeSideAttacked(cell, static_cast<int>(colour));
        else
            box.BeSideAttacked2(cell, static_cast<int>(colour), static_cast<int>(second));
    }
    static bool Standing(const OilBox& box, int balloon) {
        return box.bollonSpriteList[static_cast<size_t>(balloon)].Get()->GetNode().ActiveSelf();
    }
};

TEST_F(OilBoxTest, AMatchBurstsABalloonOfItsColourAndABlastTheFirstStanding) {
    OilBox& box = Box(BallonBoxColorType::FixedFourColor);
    EXPECT_EQ(box.colorList, (std::vector<int>{1, 2, 4, 3}));
    SideHit(box, FlexElementType::Jewel_Blue);
    // hadClearIndexList records slots, not colours. Blue, value 3, happens to sit in slot 3, while
    // yellow, value 4, sits in slot 2.
    EXPECT_EQ(box.hadClearIndexList, (std::vector<int>{3}));
    EXPECT_EQ(box.ShowHp(), 3);
    EXPECT_TRUE(Standing(box, 3)) << "hidden a thirtieth of a second later";
    app_.Frames(3);
    EXPECT_FALSE(Standing(box, 3));
    EXPECT_EQ(SingleOilExplode::TriggerOf(3, false), "BlueRight");

    SideHit(box, FlexElementType::Jewel_Blue);
    EXPECT_EQ(box.ShowHp(), 3) << "no blue balloon left: the match does nothing";
    // The refused match must not leave its colour behind, or the blast below could look for blue
    // instead of taking slot 0.
    EXPECT_EQ(box.attackedType, FlexElementType::None);

    HitAt(2, 2);
    EXPECT_EQ(box.hadClearIndexList, (std::vector<int>{3, 0})) << "a blast takes the first balloon standing";
    EXPECT_EQ(SingleOilExplode::TriggerOf(1, true), "RedLeft");
}

TEST_F(OilBoxTest, ATwoColourBallsSideHitTakesEitherColourInOrder) {
    OilBox& box = Box(BallonBoxColorType::FixedFourColor);
    SideHit(box, FlexElementType::Jewel_Red, FlexElementType::Jewel_Yellow);
    // The same pair again: the first hit took red from slot 0, so this one finds no red and falls
    // to yellow in slot 2.
    SideHit(box, FlexElementType::Jewel_Red, FlexElementType::Jewel_Yellow);
    EXPECT_EQ(box.hadClearIndexList, (std::vector<int>{0, 2}));
}

TEST_F(OilBoxTest, EachBalloonCountsForTheGoalAndTheLastBreaksTheBasket) {
    OilBox& box = Box(BallonBoxColorType::AllGreen);
    // Eight is more than the four balloons, so the goal stays unmet throughout.
    Goal(LevelCollectType::OilBox, 8);
    SideHit(box, FlexElementType::Jewel_Red);
    EXPECT_EQ(box.ShowHp(), 4) << "a red match beside an all-green box";
    for (int hit = 0; hit < 3; ++hit) SideHit(box, FlexElementType::Jewel_Green);
    EXPECT_EQ(Collected(LevelCollectType::OilBox), 3);
    const float now = logic_->passTime;
    HitAt(1, 2);
    EXPECT_EQ(Collected(LevelCollectType::OilBox), 4);
    // The hit landed on (1,2) but the hold is read from (2,2), so the refill waits on the box's
    // other cells too.
    EXPECT_FLOAT_EQ(TileMgr::GetTile(TileU::GetIndex(2, 2))->recordDropTime, now + OilBox::kDropHold);
    // Thirteen frames stop short of the fifteen, and four more make seventeen, just past them.
    app_.Frames(13);
    EXPECT_EQ(LargeAt<OilBox>(2, 1), &box) << "the basket goes fifteen frames after its last balloon";
    app_.Frames(4);
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 2; ++c) EXPECT_EQ(At(r, c), nullptr) << r << c;
}

TEST_F(OilBoxTest, ABoxWithoutColoursTakesItsHitsWithNothingToBurst) {
    ExpectLoggedErrors({"give no balloons"});
    OilBox& box = Box(BallonBoxColorType::None);
    EXPECT_TRUE(box.colorList.empty());
    SideHit(box, FlexElementType::Jewel_Red);
    EXPECT_EQ(box.ShowHp(), 4) << "no balloon of the match's colour";
    HitAt(1, 1);
    // Hit points fall from 4 to 3 although colorList is empty: they are not counted from the
    // balloons.
    EXPECT_EQ(box.ShowHp(), 3);
    EXPECT_TRUE(box.hadClearIndexList.empty());
    for (int b = 0; b < 4; ++b) EXPECT_TRUE(Standing(box, b));
}

}  // namespace
}  // namespace vr::test
