// Carpet laid in play: the spread shows on the cell while the carpet comes, and each new carpet cell counts once.
#include "board/grid/GroundU.h"
#include "play/PlayBoard.h"
#include "play/flow/LevelTargetMgr.h"
#include "support/TestLog.h"

namespace vr::test {
namespace {

class CarpetTest : public PlayBoardTest {
protected:
    CarpetTest() { LevelTargetMgr::ResetLevelData(); }
    ~CarpetTest() override { LevelTargetMgr::ResetLevelData(); }
};

TEST_F(CarpetTest, TheSpreadGoesWhenTheCarpetIsLaidAndTwoRequestsCountOnce) {
    Board({".."});
    ExpectLoggedErrors({"was not warmed"});
    const int cell = TileU::GetIndex(0, 1);
    ObjectPool* spreads = effects_->GetGroundParticlePool(GroundType::Carpet);
    ASSERT_NE(spreads, nullptr);
    const size_t idle = spreads->IdleCount();

    logic_->CreateCarpet(cell, cell);
    logic_->CreateCarpet(cell, cell);  // a second request for a cell already waiting is refused
    app_.Frames(2);
    EXPECT_FALSE(GroundU::IsCarpet(cell)) << "the carpet comes a tenth of a second later";
    app_.Frames(6);
    EXPECT_TRUE(GroundU::IsCarpet(cell));
    EXPECT_EQ(spreads->IdleCount(), std::max<size_t>(idle, 1)) << "the spread is put away as the carpet lands";
    EXPECT_EQ(LevelTargetMgr::GetAlreadyCollectCount(LevelCollectType::Carpet), 1);

    logic_->CreateCarpet(cell, cell);
    app_.Seconds(0.2);
    EXPECT_EQ(LevelTargetMgr::GetAlreadyCollectCount(LevelCollectType::Carpet), 1) << "laid once, counted once";
}

}  // namespace
}  // namespace vr::test
