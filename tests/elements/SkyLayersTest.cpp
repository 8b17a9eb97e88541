// The skies over cells, with the game's own templates and design rows: blinds that open from their far end and
// clouds that join their puffs with their neighbours.
#include "board/grid/SkyU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "elements/ElementSpliceU.h"
#include "elements/layers/Blinds.h"
#include "elements/layers/Cloud.h"
#include "play/MapDestroyU.h"
#include "play/PlayBoard.h"
#include "play/specials/Booster.h"
#include "play/specials/MapBombU.h"

#include <functional>

namespace vr::test {
namespace {

class SkyLayersTest : public PlayBoardTest {
protected:
    // Lays a blinds from start to end as the board build does.
    Blinds& LayBlinds(int start, int end) {
        auto& blinds = TakeSky<Blinds>(SkyType::Blinds);
        auto config = std::make_shared<BlindsConfig>(start, end);
        blinds.GetNode().SetWorldPosition(MapU::GetTilePosition(start));
        blinds.Init(config);
        blinds.tileIndex = start;
        for (int cell : config->areaIndexList) SkyU::AddBlinds(cell, &blinds);
        return blinds;
    }
    Cloud& LayCloud(int row, int col) {
        auto& cloud = TakeSky<Cloud>(SkyType::Cloud);
        cloud.Init(TileU::GetIndex(row, col));
        SkyU::AddCloud(cloud.tileIndex, &cloud);
        return cloud;
    }
    // A hit aimed at the cell: reserved through its piece and landed on whatever is on top.
    bool Hit(int row, int col) {
        ElementSprite* piece = At(row, col);
        if (!piece || !piece->PreSubHp(piece->tileIndex, false)) return false;
        logic_->ExplodeElementSprite_Core(piece->tileIndex, piece, false, 0, true, false, false);
        return true;
    }
    static bool Covered(int row, int col) { return TileMgr::GetSky(TileU::GetIndex(row, col)) != nullptr; }
    static float BodyY(const Blinds& blinds) { return blinds.mainBodyObj->LocalPosition().y; }
    static bool Shown(const Ref<Node>& node) { return node.IsSet() && node->ActiveSelf(); }
    static Tile& TileAt(int row, int col = 0) { return *TileMgr::GetTile(TileU::GetIndex(row, col)); }
};

TEST_F(SkyLayersTest, BlindsOpenFromTheFarEndOneCellPerHitWhereverTheyAreStruck) {
    // A vertical strip started at its bottom (opening upwards), struck at its start each time.
    Board({"R", "G", "B", "Y"});
    Blinds& blinds = LayBlinds(TileU::GetIndex(3, 0), TileU::GetIndex(0, 0));
    EXPECT_FLOAT_EQ(blinds.GetNode().LocalEuler().z, 180.0f);
    EXPECT_EQ(blinds.Hp(), 4);
    EXPECT_FLOAT_EQ(BodyY(blinds), Blinds::BodyY(4));
    for (int row = 0; row < 4; ++row) EXPECT_FALSE(TileAt(row).IsCanMatch_Status(1)) << "no piece under it matches";

    ElementSprite* start = At(3, 0);
    ASSERT_TRUE(start->PreSubHp(start->tileIndex, false));
    EXPECT_FALSE(At(2, 0)->PreSubHp(At(2, 0)->tileIndex, false))
        << "one pending hit on the strip refuses the next, wherever it is aimed";
    logic_->ExplodeElementSprite_Core(start->tileIndex, start, false, 0, true, false, false);
    EXPECT_FALSE(Covered(0, 0)) << "the far end opened, though the start was struck";
    EXPECT_TRUE(Covered(3, 0));
    EXPECT_EQ(blinds.ShowHp(), 3);
    EXPECT_EQ(At(3, 0)->ShowHp(), 1) << "the piece under it took nothing";
    app_.Seconds(0.3);
    EXPECT_NEAR(BodyY(blinds), Blinds::BodyY(3), 1e-4) << "the body slid back one cell";

    for (int row : {3, 3, 3}) ASSERT_TRUE(Hit(row, 0));
    for (int row = 0; row < 4; ++row) EXPECT_FALSE(Covered(row, 0)) << row;
    app_.Seconds(0.3);
    EXPECT_FALSE(Shown(blinds.mainBodyObj)) << "rolled up after the last cell";
    EXPECT_FALSE(blinds.isDestory);
    app_.Seconds(1.3);
    EXPECT_TRUE(blinds.isDestory) << "back in its pool 1.5 s after the last hit";
    EXPECT_EQ(At(0, 0)->ShowHp(), 1);
}

TEST_F(SkyLayersTest, AOneCellBlindsTakesNoTurnAndOpensAtOneHit) {
    Board({"RG"});
    Blinds& blinds = LayBlinds(TileU::GetIndex(0, 1), TileU::GetIndex(0, 1));
    EXPECT_FLOAT_EQ(blinds.GetNode().LocalEuler().z, 0.0f);
    EXPECT_NEAR(BodyY(blinds), 11.6f, 1e-4);
    ASSERT_TRUE(Hit(0, 1));
    EXPECT_FALSE(Covered(0, 1));
    // Left and right strips turn a quarter each way.
    Blinds& left = LayBlinds(TileU::GetIndex(0, 1), TileU::GetIndex(0, 0));
    EXPECT_FLOAT_EQ(left.GetNode().LocalEuler().z, -90.0f);
    EXPECT_EQ(left.areaElementIndexList.back(), TileU::GetIndex(0, 0)) << "its left end opens first";
}

TEST_F(SkyLayersTest, ABlastWithNoReservationStillOpensACellOfTheBlinds) {
    // A punch box's blast lands straight on the blinds: it opens a cell, and the lock stays at 0.
    Board({"R", "G"});
    Blinds& blinds = LayBlinds(TileU::GetIndex(0, 0), TileU::GetIndex(1, 0));
    MapDestroyU::BreakGridElements(TileU::GetIndex(0, 0), TileU::GetIndex(0, 0), false);
    EXPECT_EQ(blinds.LockCount(), 0);
    EXPECT_EQ(blinds.ShowHp(), 1);
    EXPECT_FALSE(Covered(1, 0)) << "the far end opened";
    EXPECT_TRUE(Covered(0, 0));
    EXPECT_EQ(blinds.Hp(), 2) << "nothing was reserved";
    MapDestroyU::BreakGridElements(TileU::GetIndex(0, 0), TileU::GetIndex(0, 0), false);
    EXPECT_FALSE(Covered(0, 0));
    blinds.Attacked();  // one more landing with nothing left to open
    EXPECT_EQ(blinds.LockCount(), 0);
}

// A hit that lands on a sky straight away, with no reservation taken for it (a blast over an empty cell, the
// hammer or the arrow on one), is booked the same whoever makes it: one shown hit point less and the lock back at 0.
TEST_F(SkyLayersTest, EveryStraightHitOnASkyIsBookedAlike) {
    const int first = TileU::GetIndex(0, 0), second = TileU::GetIndex(0, 1);
    const std::pair<const char*, std::function<void()>> hitters[] = {
        {"bomb blast",
         [second] {
             MapBombU::BombRange(MapU::GetTilePosition(second), second, nullptr, 1, false,
                                 {.raduis = 0.13f, .shakeSize = 0.3f, .waveSpeed = 1});
         }},
        {"hammer", [second] { std::make_shared<HammerBooster>()->ActiveBooster(second, glm::vec3(0)); }},
        {"arrow", [second] { std::make_shared<HBooster>()->ActiveBooster(second, glm::vec3(0)); }},
    };
    for (const auto& [name, hit] : hitters) {
        SCOPED_TRACE(name);
        Board({".."});
        Blinds& blinds = LayBlinds(first, second);
        hit();
        app_.Seconds(2);
        EXPECT_EQ(blinds.ShowHp(), 1) << "one cell opened";
        EXPECT_EQ(blinds.Hp(), 2) << "nothing was reserved on it";
        EXPECT_EQ(blinds.LockCount(), 0);
        GetWorld().Destroy(logic_->GetNode());
        TileMgr::Destroy();
        app_.Frames(1);
    }
}

TEST_F(SkyLayersTest, CloudsJoinTheirPuffsAndRedrawWhenOneOfThemPops) {
    Board({"RG", "BY"});
    Cloud& upLeft = LayCloud(0, 0);
    Cloud& upRight = LayCloud(0, 1);
    Cloud& downLeft = LayCloud(1, 0);
    ElementSpliceU::RefreshCloud();
    EXPECT_TRUE(Shown(upLeft.rightUp->rightObj)) << "the left one draws the bridge between two";
    EXPECT_FALSE(Shown(upRight.rightUp->rightObj));
    EXPECT_TRUE(Shown(upLeft.leftDown->downObj)) << "the upper one draws the bridge downwards";
    EXPECT_TRUE(Shown(upLeft.rightDown->rightDownObj)) << "the inner corner by the open fourth cell";
    EXPECT_FALSE(Shown(downLeft.rightUp->rightUpRUObj));

    Cloud& last = LayCloud(1, 1);
    ElementSpliceU::RefreshCloud();
    EXPECT_TRUE(Shown(downLeft.rightUp->rightUpRUObj)) << "a full 2 x 2 is filled by its lower-left cloud";
    EXPECT_FALSE(Shown(upLeft.rightDown->rightDownObj));

    // The piece beneath stays visible, and may neither match nor swap while the cloud is there.
    EXPECT_FALSE(At(1, 1)->IsHidden());
    EXPECT_FALSE(TileAt(1, 1).IsCanMatch_Status(4));
    LevelLogic::isNeedCheckMatch() = false;
    ASSERT_TRUE(Hit(1, 1));
    EXPECT_TRUE(last.isDestory);
    EXPECT_FALSE(Covered(1, 1));
    EXPECT_EQ(At(1, 1)->ShowHp(), 1) << "the cloud took the hit";
    EXPECT_TRUE(LevelLogic::isNeedCheckMatch());
    EXPECT_NEAR(LevelLogic::checkMatchDelayTime(), logic_->passTime + Cloud::kMatchCheckDelay, 1e-4);
    EXPECT_FALSE(Shown(downLeft.rightUp->rightUpRUObj)) << "the others redrew without it";
    EXPECT_TRUE(Shown(upLeft.rightDown->rightDownObj));
}

}  // namespace
}  // namespace vr::test
