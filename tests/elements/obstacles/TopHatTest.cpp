// Top hats: three hits make a release that throws up to three flowers onto free jewels, the hat is ready again
// after it, and the release whose flowers cover the goal closes every hat.
#include "board/grid/Tile.h"
#include "core/ScreenU.h"
#include "elements/obstacles/BarrierBoard.h"
#include "elements/obstacles/barriers/SpawnerTargetLocks.h"
#include "elements/obstacles/barriers/TopHat.h"

#include <cmath>

namespace vr::test {
namespace {

class TopHatTest : public BarrierBoardTest {
protected:
    // The flowers standing on the board's cells.
    static int Flowers() {
        int count = 0;
        for (Tile* tile : TileMgr::TileList()) {
            const ElementSprite* element = tile ? tile->elementSprite.Get() : nullptr;
            if (element && element->Kind().IsA(FlexSprite::StaticKind()) &&
                static_cast<const FlexSprite*>(element)->flexType == FlexElementType::MagicFlower)
                ++count;
        }
        return count;
    }
};

TEST_F(TopHatTest, TheThirdHitThrowsThreeFlowersAndTheHatIsReadyAgain) {
    Board({"RGBRG", "GRBGB", "BGR.R"});
    Goal(LevelCollectType::JewelRed, 30);  // no flower goal: the hat never closes
    auto& hat = PutBarrier<TopHat>(2, 3, BarrierElementType::FlowerSpawn);
    Hit(hat);
    EXPECT_EQ(hat.particleState, 2);
    Hit(hat);
    EXPECT_EQ(hat.particleState, 1);
    Hit(hat);
    EXPECT_TRUE(hat.isActive);
    EXPECT_EQ(logic_->topHatLockGrids.size(), 3u) << "three cells are claimed for the flowers";
    EXPECT_FALSE(hat.PreSubHp(hat.tileIndex, false)) << "a releasing hat takes no hits";
    app_.Seconds(TopHat::kThrowAt + 2 * TopHat::kFlowerGap + TopHat::kFlightSeconds + 0.05);
    EXPECT_EQ(Flowers(), 3);
    EXPECT_TRUE(logic_->topHatLockGrids.empty());
    EXPECT_FALSE(hat.isActive);
    EXPECT_EQ(hat.ShowHp(), 3);
    EXPECT_EQ(hat.Hp(), 3);
    EXPECT_FALSE(hat.IsSpawnFinish);
    app_.Seconds(1);  // the replaced jewels' goal flights give their cells back
    for (Tile* tile : TileMgr::TileList()) {
        if (tile) {
            EXPECT_FALSE(tile->IsStatus_Locked()) << tile->tileIndex;
        }
    }
}

TEST_F(TopHatTest, AReleaseThatCoversTheGoalClosesEveryHatAndItselfWithIt) {
    Board({"RGBRG", "GRBGB", "BGR.."});
    Goal(LevelCollectType::TopHatFlower, 2);
    auto& other = PutBarrier<TopHat>(2, 4, BarrierElementType::FlowerSpawn);
    auto& hat = PutBarrier<TopHat>(2, 3, BarrierElementType::FlowerSpawn);
    // A blast on its way to the other hat has reserved its hit already.
    ASSERT_TRUE(other.PreSubHp(other.tileIndex, false));
    Hit(hat);
    Hit(hat);
    Hit(hat);
    EXPECT_TRUE(hat.IsSpawnFinish);
    EXPECT_TRUE(other.IsSpawnFinish);
    other.BeAttacked(other.tileIndex, 0, false, false);
    EXPECT_EQ(other.ShowHp(), 0) << "a closed hat lets the late hit go without a word";
    EXPECT_EQ(logic_->topHatLockGrids.size(), 2u) << "only as many flowers as the goal wants";
    app_.Seconds(1.5);
    EXPECT_EQ(Flowers(), 2);
    EXPECT_TRUE(hat.isActive) << "a finished hat stays closed";
    EXPECT_EQ(hat.GetPlaneTargetWeight(hat.tileIndex), 0);
    EXPECT_FALSE(other.PreSubHp(other.tileIndex, false));
    EXPECT_EQ(At(2, 3), &hat) << "hats never leave the board";
}

TEST_F(TopHatTest, AHitWithADelayStillMarksTheReleaseAsRunning) {
    Board({"RGBRG", "GRBGB", "BGR.R"});
    auto& hat = PutBarrier<TopHat>(2, 3, BarrierElementType::FlowerSpawn);
    Hit(hat);
    Hit(hat);
    ASSERT_TRUE(HitWithDelay(hat, 0.2f));
    EXPECT_FALSE(hat.isActive);
    app_.Seconds(0.25);
    EXPECT_TRUE(hat.isActive);
    hat.CheckCreatFlower();  // a second start while it runs changes nothing
    app_.Seconds(1.5);
    EXPECT_EQ(Flowers(), 3);
    EXPECT_FALSE(hat.isActive);
}

TEST_F(TopHatTest, AFlowerJumpsLowOverTargetsFarAboveAndHighOverTargetsFarBelow) {
    Board({"R"});
    const float cell = ScreenU::PadScaledTileSizeY();
    const glm::vec3 port{0, 0, 0};
    EXPECT_FLOAT_EQ(TopHat::JumpHeight(port, {0, 3 * cell, 0}), 1);
    EXPECT_FLOAT_EQ(TopHat::JumpHeight(port, {1, 0.2f, 0}), 2);
    EXPECT_FLOAT_EQ(TopHat::JumpHeight(port, {0, -4.4f, 0}), std::ceil(4.4f) - 1);
}

}  // namespace
}  // namespace vr::test
