// The neon box: its signs share one colour that steps through the cycle after each move, matches of that colour put
// out a sign, every sign counts for the goal, and the last one breaks the box.
#include "elements/obstacles/BlockBoard.h"
#include "elements/obstacles/large/NeonLight.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestLog.h"

namespace vr::test {
namespace {

using C = ElementColorType;
using Cycle = NeonLightCircleColorType;

class NeonLightTest : public BlockBoardTest {
protected:
    NeonLight& PutBox(int row, int col, Cycle cycle, C start) {
        auto record = std::make_shared<NeonLightConfig>(Cell(row, col), cycle, start);
        ObjectPool* pool = pools_->GetLargeSpritePool(LargeElementType::NeonLight);
        Node* node = pool ? pool->ApplyObject(true) : nullptr;
        auto* light = node ? node->Get<NeonLight>() : nullptr;
        if (!light) throw std::runtime_error("no neon box");
        light->InitData(record);
        node->SetWorldPosition(LargeSpriteU::GetElementPos(record->areaIndexList.front(), 3, 3));
        LargeSpriteU::SetAreaElementSprite(record->areaIndexList, light);
        logic_->neonLightDic.Set(record->areaIndexList.front(), Ref<NeonLight>(light));
        light->Preload();
        LetPoolsLoad();
        return *light;
    }

    static std::vector<C> Colours(NeonLight& light, int moves) {
        std::vector<C> seen;
        for (int move = 0; move < moves; ++move) {
            light.ChangedToNextColor();
            seen.push_back(light.curColorType);
        }
        return seen;
    }

    static int Lit(const NeonLight& light) {
        int lit = 0;
        for (const auto& sign : light.lightList) lit += sign.Get() && sign.Get()->GetNode().ActiveSelf() ? 1 : 0;
        return lit;
    }
};

TEST_F(NeonLightTest, TheColourStepsThroughItsCycle) {
    Board({"RGBYR", "GRBYG", "BGRYB", "RGBYR"});
    NeonLight& four = PutBox(0, 0, Cycle::FourColor, C::Blue);
    EXPECT_EQ(Colours(four, 2), (std::vector<C>{C::Red, C::Yellow}));
    app_.Frames(2);
    EXPECT_EQ(four.lightList[0].Get()->picture, NeonLight::LightPicture(C::Yellow, 1));
    EXPECT_EQ(four.lightList[8].Get()->picture, "art/large/neon/Neon_Yellow9");

    NeonLight& five = PutBox(0, 0, Cycle::FiveColor, C::Pink);
    EXPECT_EQ(Colours(five, 5), (std::vector<C>{C::Red, C::Yellow, C::Green, C::Blue, C::Pink}));
    NeonLight& single = PutBox(0, 0, Cycle::SingleColor, C::Green);
    EXPECT_EQ(Colours(single, 3), (std::vector<C>{C::Green, C::Green, C::Green}));
}

// A record without its start colour (a level file missing the member reads 0) starts red rather than with blank signs
// that no match can put out, and says so.
TEST_F(NeonLightTest, AStartColourThatIsNoColourStartsRed) {
    ExpectLoggedErrors({"start colour 0"});
    Board({"RGBYR", "GRBYG", "BGRYB", "RGBYR"});
    NeonLight& single = PutBox(0, 0, Cycle::SingleColor, static_cast<C>(0));
    EXPECT_EQ(single.curColorType, C::Red);
    EXPECT_EQ(single.lightList[0].Get()->picture, NeonLight::LightPicture(C::Red, 1));
    SideHitAt(single, Cell(0, 3), FlexElementType::Jewel_Red);
    EXPECT_EQ(single.ShowHp(), 8) << "a red match puts out a sign";
}

// A cycle the game does not know keeps the box in its one colour, said in the log, rather than fading the signs into
// the same colour again after every move.
TEST_F(NeonLightTest, AnUnknownCycleKeepsItsColour) {
    ExpectLoggedErrors({"colour cycle 7"});
    Board({"RGBYR", "GRBYG", "BGRYB", "RGBYR"});
    NeonLight& light = PutBox(0, 0, static_cast<Cycle>(7), C::Blue);
    EXPECT_EQ(light.circleColorType, Cycle::SingleColor);
    EXPECT_EQ(Colours(light, 2), (std::vector<C>{C::Blue, C::Blue}));
    EXPECT_FLOAT_EQ(light.lightList[0].Get()->color.a, 1.0f) << "no fade";
}

TEST_F(NeonLightTest, OnlyAMatchOfItsColourPutsOutASign) {
    Board({"RGBYR", "GRBYG", "BGRYB", "RGBYR"});
    NeonLight& light = PutBox(0, 0, Cycle::SingleColor, C::Green);
    SideHitAt(light, Cell(0, 3), FlexElementType::Jewel_Red);
    EXPECT_EQ(light.ShowHp(), 9);
    SideHitAt(light, Cell(0, 3), FlexElementType::Jewel_Green);
    EXPECT_EQ(light.ShowHp(), 8);
    EXPECT_EQ(Lit(light), 8);
    light.BeSideAttacked2(Cell(0, 3), static_cast<int>(FlexElementType::Jewel_Red),
                          static_cast<int>(FlexElementType::Jewel_Green));
    EXPECT_EQ(light.ShowHp(), 7);
    light.BeSideAttacked2(Cell(0, 3), static_cast<int>(FlexElementType::Jewel_Red),
                          static_cast<int>(FlexElementType::Jewel_Blue));
    EXPECT_EQ(light.ShowHp(), 7);
}

// Nine signs count nine, the last through the box's own goal flight, and the box then leaves its cells and stops
// changing colour.
TEST_F(NeonLightTest, EverySignCountsAndTheLastBreaksTheBox) {
    Board({"RGBYR", "GRBYG", "BGRYB", "RGBYR"});
    Goal(LevelCollectType::NeonLight, 20);
    NeonLight& light = PutBox(0, 0, Cycle::FourColor, C::Red);
    for (int hit = 1; hit <= 8; ++hit) {
        HitAt(light, Cell(1, 1));
        EXPECT_EQ(light.curLightIndex, hit);
    }
    EXPECT_EQ(Collected(LevelCollectType::NeonLight), 8);
    HitAt(light, Cell(2, 2));
    EXPECT_EQ(Collected(LevelCollectType::NeonLight), 9);
    for (int cell : light.areaIndexList) EXPECT_EQ(TileMgr::GetElementSprite(cell), nullptr);
    EXPECT_TRUE(logic_->neonLightDic.Empty());
}

// A box whose template holds fewer signs than its hit points takes the hits past its last sign all the same.
TEST_F(NeonLightTest, HitsPastTheLastSignStillLand) {
    Board({"RGBYR", "GRBYG", "BGRYB", "RGBYR"});
    NeonLight& light = PutBox(0, 0, Cycle::SingleColor, C::Red);
    light.lightList.resize(2);
    for (int hit = 0; hit < 4; ++hit) HitAt(light, Cell(1, 1));
    EXPECT_EQ(light.ShowHp(), 5);
    EXPECT_EQ(light.curLightIndex, 4);
}

TEST_F(NeonLightTest, PuttingOutSignsDimsTheirGlows) {
    Board({"RGBYR", "GRBYG", "BGRYB", "RGBYR"});
    NeonLight& light = PutBox(0, 0, Cycle::SingleColor, C::Pink);
    ASSERT_EQ(light.shadowList.size(), 5u);
    HitAt(light, Cell(0, 0));
    EXPECT_FLOAT_EQ(light.shadowList[4].Get()->LocalScale().y, 0.5f);
    HitAt(light, Cell(0, 0));
    HitAt(light, Cell(0, 0));
    app_.Seconds(0.3);
    EXPECT_FALSE(light.shadowList[0].Get()->ActiveSelf());
    EXPECT_FALSE(light.shadowList[1].Get()->ActiveSelf());
    EXPECT_FALSE(light.shadowList[2].Get()->ActiveSelf());
    EXPECT_TRUE(light.shadowList[3].Get()->ActiveSelf());
}

}  // namespace
}  // namespace vr::test
