// The clockwork box: which special it shows, and its round of opening, winding shut and dropping its special; the
// special it shows while open is the box's own picture, however long the box stays open.
#include "board/level/SpecialBoxConfig.h"
#include "core/AddressU.h"
#include "elements/PieceBoard.h"
#include "elements/main/SpecialBox.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/pools/TilePool.h"

#include <map>

namespace vr::test {
namespace {

class SpecialBoxTest : public PieceBoardTest {
protected:
    SpecialBox& Box(FlexElementType kind) {
        Board({"RGB", "GRB"});
        return PutKind<SpecialBox>(0, 2, kind, false);
    }
    // How often each special comes out of many openings.
    static std::map<int, int> Draws(const SpecialBox& box, int times) {
        std::map<int, int> seen;
        for (int i = 0; i < times; ++i) ++seen[box.GetRandomType()];
        return seen;
    }
    static std::shared_ptr<SpecialBoxConfig> Weights(std::vector<ClockworkBoxGenConfig> entries) {
        auto config = std::make_shared<SpecialBoxConfig>();
        config->genConfigs = std::move(entries);
        return config;
    }
};

TEST_F(SpecialBoxTest, AFixedBoxAlwaysShowsItsOwnSpecial) {
    const std::pair<FlexElementType, SpecialElementType> table[] = {
        {FlexElementType::SpecialBox_Row, SpecialElementType::SpecialRow},
        {FlexElementType::SpecialBox_Col, SpecialElementType::SpecialCol},
        {FlexElementType::SpecialBox_Bomb, SpecialElementType::SpecialBomb},
        {FlexElementType::SpecialBox_Plane, SpecialElementType::SpecialPlane},
        {FlexElementType::SpecialBox_Color, SpecialElementType::SpecialColor},
    };
    Board({"RGB.....", "GRB....."});
    int col = 3;
    for (const auto& [kind, special] : table) {
        auto& box = PutKind<SpecialBox>(0, col++, kind, false);
        box.config = Weights({{SpecialElementType::SpecialRow, 9}});  // a fixed box reads no weights
        EXPECT_EQ(Draws(box, 20), (std::map<int, int>{{static_cast<int>(special), 20}})) << static_cast<int>(kind);
    }
}

TEST_F(SpecialBoxTest, ARandomBoxDrawsByItsCellsWeightsOrEvenly) {
    auto& box = Box(FlexElementType::SpecialBox);
    ASSERT_EQ(box.ShowHp(), SpecialBox::kMaxHp) << "every box is two hits";

    auto even = Draws(box, 5000);
    ASSERT_EQ(even.size(), 5u) << "with no weights, each of the five";
    for (const auto& [type, count] : even) EXPECT_NEAR(count, 1000, 150) << type;

    box.config = Weights({{SpecialElementType::SpecialRow, 0}, {SpecialElementType::SpecialCol, 0}});
    EXPECT_EQ(Draws(box, 20), (std::map<int, int>{{static_cast<int>(SpecialElementType::SpecialPlane), 20}}));

    box.config = Weights({{SpecialElementType::SpecialRow, 1}, {SpecialElementType::SpecialColor, 3}});
    auto weighed = Draws(box, 4000);
    ASSERT_EQ(weighed.size(), 2u);
    EXPECT_NEAR(weighed[static_cast<int>(SpecialElementType::SpecialRow)], 1000, 120);
}

TEST_F(SpecialBoxTest, AnOpenBoxWindsShutAfterAMoveWithoutAHit) {
    ASSERT_TRUE(AddressU::IsAssetExist("Prefabs/Element/Special/Total/SpecialPlane"));
    auto& box = Box(FlexElementType::SpecialBox_Plane);
    LevelSceneMgr::ResetLevelData(logic_->levelConfig);
    ++LevelSceneMgr::usedStep();
    Hit(box);
    EXPECT_EQ(box.ShowHp(), 1);
    ASSERT_TRUE(box.special) << "it shows its special";
    app_.Seconds(0.6);
    box.ChangeStatus_Clockwork();
    EXPECT_EQ(box.ShowHp(), 1) << "not in the move that opened it";
    ++LevelSceneMgr::usedStep();
    box.ChangeStatus_Clockwork();
    EXPECT_TRUE(box.changing);
    EXPECT_FALSE(box.PreSubHp(box.tileIndex, false)) << "no hit while it winds shut";
    app_.Seconds(0.6);
    EXPECT_EQ(box.ShowHp(), 2);
    EXPECT_FALSE(box.special) << "the special went back in";
}

TEST_F(SpecialBoxTest, ASecondHitDropsTheSpecialOntoTheCell) {
    ASSERT_TRUE(AddressU::IsAssetExist("Prefabs/Element/Special/Total/SpecialBomb"));
    auto& box = Box(FlexElementType::SpecialBox_Bomb);
    Hit(box);
    ElementSprite* special = box.special.Get();
    ASSERT_NE(special, nullptr);
    const float now = logic_->passTime;
    Hit(box);
    EXPECT_TRUE(special->IsMoving());
    EXPECT_FLOAT_EQ(TileMgr::GetTile(box.tileIndex)->recordDropTime, now + SpecialBox::kReleaseHoldSeconds);
    app_.Seconds(0.7);
    EXPECT_EQ(At(0, 2), &box) << "the box holds the cell until the drop";
    app_.Seconds(0.5);
    EXPECT_EQ(At(0, 2), special);
    EXPECT_FALSE(special->IsMoving());
    EXPECT_TRUE(box.isDestory);
}

// The special comes from its pool as it was put back. One that last flew off its cell (a fired rocket) is still marked
// as no cell's piece: shown in a box left open while the player thinks, it is not a piece lost off the board.
TEST_F(SpecialBoxTest, TheSpecialInABoxLeftOpenIsNoPieceLostOffTheBoard) {
    Board({"RG.", "GRB"});
    auto& box = PutKind<SpecialBox>(0, 2, FlexElementType::SpecialBox_Row, false);
    logic_->isMapCreated = logic_->isMapReady = logic_->isMapPosReady = true;  // the level's clock runs
    ObjectPool* rockets = TilePool::Instance()->GetSpecialSpritePool(SpecialElementType::SpecialRow);
    ASSERT_TRUE(rockets);
    auto* fired = rockets->ApplyObject(true)->Get<ElementSprite>();
    ASSERT_TRUE(fired);
    fired->IsGuest(true);
    fired->MarkDestryAndReturnPool();
    Hit(box);
    ASSERT_EQ(box.special.Get(), fired) << "the box shows the rocket that flew last";
    ASSERT_TRUE(fired->IsGuest());
    app_.Seconds(8);
    EXPECT_EQ(box.ShowHp(), 1) << "still open";
    EXPECT_EQ(box.special.Get(), fired);
}

}  // namespace
}  // namespace vr::test
