// Which combo a swap sets off, and a rocket clearing its line: the timetable of its hits, the refill it holds and a
// biscuit that stops one half.
#include "app/GameMgr.h"
#include "board/grid/SkyU.h"
#include "board/grid/Tile.h"
#include "elements/layers/Cloud.h"
#include "elements/layers/IceCube.h"
#include "engine/base/Log.h"
#include "play/flow/LevelLogic.h"
#include "play/specials/Booster.h"
#include "play/specials/Combo.h"
#include "play/specials/ComboBoard.h"
#include "play/specials/ComboDetector.h"
#include "play/specials/MapBombU.h"
#include "play/specials/SpecialColor.h"
#include "play/specials/SpecialSprite.h"

#include <glm/geometric.hpp>

#include <typeindex>
#include <utility>

namespace vr::test {
namespace {

class CombosTest : public ComboBoardTest {
protected:
    // A cloud from the level's pool, warmed, standing on no cell yet.
    Cloud& TakeCloud() { return TakeSky<Cloud>(SkyType::Cloud); }
};

TEST_F(CombosTest, ThePairTableNamesTheComboItsSidesAndWhetherTheTargetMoves) {
    Board({"RGBYPRG"});
    ElementSprite* jewel = At(0, 0);
    ElementSprite* rocket = PutSpecial(0, 1, SpecialElementType::SpecialRow);
    ElementSprite* bomb = PutSpecial(0, 2, SpecialElementType::SpecialBomb);
    ElementSprite* plane = PutSpecial(0, 3, SpecialElementType::SpecialPlane);
    ElementSprite* ball = PutSpecial(0, 4, SpecialElementType::SpecialColor);
    ElementSprite* rocket2 = PutSpecial(0, 5, SpecialElementType::SpecialCol);
    ElementSprite* bomb2 = PutSpecial(0, 6, SpecialElementType::SpecialBomb);
    struct Case {
        ElementSprite* e1;
        ElementSprite* e2;
        std::type_index kind;
        ElementSprite* a;
        bool hitTileNeedMove;
    };
    const Case cases[] = {
        {ball, ball, typeid(TwoColorCombo), ball, false},
        {bomb, ball, typeid(ColorAndBombCombo), bomb, false},
        {ball, rocket, typeid(ColorAndRowColCombo), ball, false},
        {plane, plane, typeid(TwoPlaneCombo), plane, false},
        {bomb, plane, typeid(PlaneAndBombCombo), bomb, false},
        {plane, ball, typeid(ColorAndPlaneCombo), plane, false},
        {rocket, plane, typeid(PlaneAndRowColCombo), rocket, false},
        {bomb, bomb2, typeid(TwoBombCombo), bomb, true},
        {rocket, bomb, typeid(BombAndRowColCombo), rocket, true},
        {rocket, rocket2, typeid(TwoRowColCombo), rocket, false},
        // A special with a plain piece or an empty cell: the second argument is side A.
        {bomb, jewel, typeid(BombAndJewelCombo), jewel, true},
        {jewel, bomb, typeid(BombAndJewelCombo), bomb, true},
        {bomb, nullptr, typeid(BombAndJewelCombo), nullptr, true},
        {rocket, jewel, typeid(RowColAndJewelCombo), jewel, true},
        {jewel, plane, typeid(PlaneAndJewelCombo), plane, true},
        {ball, jewel, typeid(ColorAndJewelCombo), ball, true},
        {nullptr, ball, typeid(ColorAndJewelCombo), nullptr, true},
    };
    for (const Case& c : cases) {
        std::shared_ptr<Combo> combo = ComboDetector::GetCombo(c.e1, c.e2);
        ASSERT_NE(combo, nullptr) << c.kind.name();
        const Combo& made = *combo;
        EXPECT_EQ(std::type_index(typeid(made)), c.kind);
        EXPECT_EQ(combo->elementSpriteA.Get(), c.a) << c.kind.name();
        EXPECT_EQ(combo->hitTileNeedMove, c.hitTileNeedMove) << c.kind.name();
    }
    EXPECT_EQ(ComboDetector::GetCombo(nullptr, nullptr), nullptr);
    EXPECT_EQ(ComboDetector::GetCombo(jewel, At(0, 0)), nullptr) << "two plain pieces";

    // A ball makes nothing of a piece of the colour another ball is clearing.
    SpecialColor::matchTypes().push_back(static_cast<FlexElementType>(jewel->Excel_MatchType()));
    EXPECT_EQ(ComboDetector::GetCombo(ball, jewel), nullptr);
    SpecialColor::matchTypes().clear();
}

TEST_F(CombosTest, ARocketClearsOutwardOnItsTimetableAndHoldsItsRowsRefill) {
    Board({"RGBYPRGBY", "GBYPRGBYP"});
    SpecialSprite* rocket = PutSpecial(0, 0, SpecialElementType::SpecialRow);
    const int before = GameMgr::totalActivatingComboCount();
    const float firedAt = logic_->passTime = static_cast<float>(GetWorld().Clock().time);
    rocket->ActiveSpecial(false, false);

    // A rocket in the first column reaches eight cells: the row waits for the last of them and a frame more.
    for (int c = 0; c < 9; ++c)
        EXPECT_NEAR(TileMgr::GetTile(TileU::GetIndex(0, c))->recordDropTime, firedAt + 0.48f + 1.0f / 60, 1e-3) << c;
    EXPECT_GE(At(0, 3)->LockCount(), 1) << "reserved until its hit lands";
    EXPECT_EQ(GameMgr::totalActivatingComboCount(), before + 1);

    app_.Seconds(0.15);
    EXPECT_TRUE(Standing(0, 1)) << "the first cell is hit at 0.16 s";
    app_.Seconds(0.2);  // 0.35 s: cells 1 to 3 hit, with their break
    EXPECT_FALSE(Standing(0, 1));
    EXPECT_FALSE(Standing(0, 3));
    EXPECT_TRUE(Standing(0, 8)) << "the last cell waits until 0.48 s";
    app_.Seconds(0.4);
    for (int c = 1; c < 9; ++c) EXPECT_FALSE(Standing(0, c)) << c;
    for (int c = 0; c < 9; ++c) EXPECT_TRUE(Standing(1, c)) << "the row below is untouched, " << c;
    EXPECT_EQ(GameMgr::totalActivatingComboCount(), before) << "the combo closed";
}

TEST_F(CombosTest, ABiscuitStopsTheHalfThatMeetsIt) {
    Board({"RGBYPRGBY"});
    SpecialSprite* rocket = PutSpecial(0, 4, SpecialElementType::SpecialRow);
    ElementSprite* biscuit = PutBiscuit(0, 6);
    const int hp = biscuit->ShowHp();
    rocket->ActiveSpecial(false, false);
    app_.Seconds(1);
    EXPECT_FALSE(Standing(0, 5));
    EXPECT_EQ(biscuit->ShowHp(), hp - 1) << "the biscuit takes the hit";
    EXPECT_TRUE(Standing(0, 7)) << "beyond the biscuit";
    EXPECT_TRUE(Standing(0, 8));
    for (int c = 0; c < 4; ++c) EXPECT_FALSE(Standing(0, c)) << "the other half runs on, " << c;
}

TEST_F(CombosTest, APieceTakenBeforeTheBeamComesIsNotHitInItsNextLife) {
    Board({"RGBYPRGBY", "GBYPRGBYP", "........."});
    SpecialSprite* rocket = PutSpecial(0, 0, SpecialElementType::SpecialRow);
    rocket->ActiveSpecial(false, false);
    // Another hit takes the pink jewel the beam reserved; its pool gives it out again at once, off the row.
    ElementSprite* pink = At(0, 4);
    ASSERT_GE(pink->LockCount(), 1);
    pink->Destroyed();
    ElementSprite* again = Put(2, 4, 'P');
    ASSERT_EQ(again, pink) << "the pool gives the same object back";
    app_.Frames(1);
    const int64_t errors = Log::ErrorCount();
    app_.Seconds(1);
    EXPECT_EQ(Picture(), (std::vector<std::string>{".........", "GBYPRGBYP", "....P...."}));
    EXPECT_EQ(again->ShowHp(), 1);
    EXPECT_EQ(Log::ErrorCount(), errors);
}

// A jewel in ice with every hit it can take already on its way: the beam passing over it leaves the ice to those
// hits, so that the first breaks the ice and the second the jewel, and none lands on a jewel already broken.
TEST_F(CombosTest, ARocketLeavesIceWhoseHitsAreAllOnTheirWay) {
    Board({"RGBYPRGBY"});
    SpecialSprite* rocket = PutSpecial(0, 0, SpecialElementType::SpecialRow);
    IceCube* ice = Ice(0, 4);
    ASSERT_NE(ice, nullptr);
    ElementSprite* jewel = At(0, 4);
    const int cell = jewel->tileIndex;
    ASSERT_TRUE(jewel->PreSubHp(cell, false)) << "the first hit on its way takes the ice's point";
    ASSERT_TRUE(jewel->PreSubHp(cell, false)) << "the second the jewel's";
    const int64_t errors = Log::ErrorCount();
    rocket->ActiveSpecial(false, false);
    app_.Seconds(1);
    EXPECT_EQ(TileMgr::GetSurround(cell), ice) << "the beam left the ice";
    EXPECT_EQ(ice->ShowHp(), 1);
    EXPECT_TRUE(Standing(0, 4));
    EXPECT_FALSE(Standing(0, 3));

    for (int hit = 0; hit < 2; ++hit)
        logic_->ExplodeFiveColorElementSpriteWithAnim(cell, jewel, false, true, false, false);
    app_.Seconds(1);
    EXPECT_EQ(TileMgr::GetSurround(cell), nullptr);
    EXPECT_FALSE(Standing(0, 4));
    EXPECT_EQ(Log::ErrorCount(), errors);
}

// A cloud thrown over the line after the beam reserved it is struck by the beam only when no other hit is on its way
// to it, and then as a blast strikes one; a cloud another hit holds is left to that hit.
TEST_F(CombosTest, ARocketLeavesASkyThrownOverItsLineToTheHitAlreadyOnItsWay) {
    Board({"RGB.P.GBY"});
    SpecialSprite* rocket = PutSpecial(0, 0, SpecialElementType::SpecialRow);
    Cloud& held = TakeCloud();
    Cloud& free = TakeCloud();
    const int hp = held.Hp();
    const int64_t errors = Log::ErrorCount();
    rocket->ActiveSpecial(false, false);
    for (auto [cloud, col] : {std::pair{&held, 3}, std::pair{&free, 5}}) {
        cloud->Init(TileU::GetIndex(0, col));
        SkyU::AddCloudByRuntime(cloud->tileIndex, cloud);
    }
    std::make_shared<HammerBooster>()->ActiveBooster(held.tileIndex, glm::vec3(0));
    ASSERT_EQ(held.LockCount(), 1) << "the hammer holds it until its strike";

    app_.Seconds(0.6);  // the beam has passed both clouds; the hammer has not struck yet
    EXPECT_EQ(held.ShowHp(), hp) << "left to the hammer";
    EXPECT_EQ(held.Hp(), hp);
    EXPECT_EQ(held.LockCount(), 1) << "the hammer's hold is kept";
    EXPECT_EQ(free.ShowHp(), hp - 1) << "the beam's one hit";
    EXPECT_EQ(free.Hp(), hp) << "nothing was reserved on it";
    EXPECT_EQ(free.LockCount(), 0);

    app_.Seconds(1.5);
    EXPECT_EQ(held.ShowHp(), hp - 1) << "the hammer's strike landed on it";
    EXPECT_EQ(held.LockCount(), 0);
    EXPECT_EQ(Log::ErrorCount(), errors);
}

TEST_F(CombosTest, AColumnRocketHoldsOnlyTheCellsAboveItByItsColumnsDelay) {
    Board({"RGB", "GBY", "BYR", "YRG"});
    SpecialSprite* rocket = PutSpecial(2, 2, SpecialElementType::SpecialCol);
    const float firedAt = logic_->passTime = static_cast<float>(GetWorld().Clock().time);
    rocket->ActiveSpecial(false, false);
    for (int r = 0; r <= 2; ++r)
        EXPECT_NEAR(TileMgr::GetTile(TileU::GetIndex(r, 2))->recordDropTime, firedAt + 0.232f + 1.0f / 60, 1e-3);
    EXPECT_LT(TileMgr::GetTile(TileU::GetIndex(3, 2))->recordDropTime, firedAt) << "below it: no hold";
    app_.Seconds(1);
    for (int r : {0, 1, 3}) EXPECT_FALSE(Standing(r, 2)) << r;
    EXPECT_TRUE(Standing(0, 1));
}

TEST_F(CombosTest, ABombClearsItsWholeSquareRingByRing) {
    Board({"RGBYPRG", "GBYPRGB", "BYPRGBY", "YPRGBYP", "PRGBYPR", "RGBYPRG", "GBYPRGB"});
    SpecialSprite* bomb = PutSpecial(3, 3, SpecialElementType::SpecialBomb);
    const int before = GameMgr::totalActivatingComboCount();
    bomb->ActiveSpecial(false, false);
    EXPECT_GE(At(1, 1)->LockCount(), 1) << "a corner of the square is reserved at once";
    EXPECT_EQ(At(0, 0)->LockCount(), 0);
    app_.Seconds(0.15);
    EXPECT_TRUE(Standing(3, 4)) << "the first ring goes at 0.2 s";
    app_.Seconds(0.1);
    EXPECT_FALSE(Standing(3, 4));
    EXPECT_TRUE(Standing(1, 1)) << "the corners go last, at about 0.38 s";
    app_.Seconds(0.5);
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 5; ++c) EXPECT_FALSE(Standing(r, c)) << r << "," << c;
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(Standing(0, i)) << "outside the square, " << i;
        EXPECT_TRUE(Standing(i, 6)) << "outside the square, " << i;
    }
    EXPECT_EQ(GameMgr::totalActivatingComboCount(), before);
}

// A swapped bomb pushes the pieces it blasts out of sight; a colour ball in the square is set off instead, and must
// stay in sight to finish its run and leave, or its cell stays reserved and the board never rests.
TEST_F(CombosTest, AColourBallInABombsSquareFiresAndLeavesTheBoardAtRest) {
    Board({"RGBYPRG", "GBYPRGB", "BYPRGBY", "YPRGBYP", "PRGBYPR", "RGBYPRG", "GBYPRGB"});
    PutSpecial(3, 3, SpecialElementType::SpecialBomb);
    SpecialSprite* ball = PutSpecial(3, 5, SpecialElementType::SpecialColor);
    Swap(3, 3, DirectionType::Up);
    app_.Seconds(1.0);
    EXPECT_TRUE(ball->GetNode().ActiveInHierarchy()) << "the ball is shown while it fires";
    app_.Seconds(8);
    EXPECT_NE(At(3, 5), static_cast<ElementSprite*>(ball)) << "the ball has fired and left its cell";
    EXPECT_TRUE(NothingLocked(7, 7));
}

// The pieces just beyond a blast's square are nudged away from it and back as its outer rings pass. One that has moved
// to another cell between the blast and its ring goes back to the cell it stands on now.
TEST_F(CombosTest, APieceNudgedByABlastReturnsToTheCellItStandsOnWhenTheRingPasses) {
    Board({"RGBYPRG"});
    MapBombU::BombRange(MapU::GetTilePosition(TileU::GetIndex(0, 1)), TileU::GetIndex(0, 1), nullptr, 1, false,
                        {.raduis = 0.13f, .shakeSize = 0.3f, .showShader = true, .waveSpeed = 1});
    ElementSprite* a = At(0, 3);
    ElementSprite* b = At(0, 4);
    const int cellA = a->tileIndex, cellB = b->tileIndex;
    a->tileIndex = cellB;
    b->tileIndex = cellA;
    logic_->ExchangeElementSprite(cellA, a, cellB, b, false);
    a->GetNode().SetLocalPosition(MapU::GetTilePosition_Local(cellB));
    b->GetNode().SetLocalPosition(MapU::GetTilePosition_Local(cellA));
    app_.Seconds(1);
    for (ElementSprite* piece : {a, b}) {
        const glm::vec3 home = MapU::GetTilePosition_Local(piece->tileIndex);
        EXPECT_LT(glm::distance(piece->GetNode().LocalPosition(), home), 1e-4f) << TileU::GetCol(piece->tileIndex);
    }
}

TEST_F(CombosTest, RingsAreKeyedByTheirOffsetsAndFiledInOrder) {
    EXPECT_EQ(MapBombU::DisKey(0, 0), 0);
    EXPECT_EQ(MapBombU::DisKey(-2, 1), 2001);
    EXPECT_EQ(MapBombU::DisKey(1, -2), 2001);
    std::string ran;
    MapBombU::RingActions rings;
    MapBombU::AddEventToDic(rings, 1000, [&] { ran += "a"; });
    MapBombU::AddEventToDic(rings, 0, [&] { ran += "b"; });
    MapBombU::AddEventToDic(rings, 1000, [&] { ran += "c"; });
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_EQ(rings[0].first, 1000) << "rings keep the order they were first filed in";
    rings[0].second();
    EXPECT_EQ(ran, "ac");
}

}  // namespace
}  // namespace vr::test
