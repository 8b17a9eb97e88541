// The coin, the diamond and the carpet cross: one look per hit point left, the refill held back after they leave,
// and what each adds when it breaks.
#include "core/AddressU.h"
#include "core/ObserverMgr.h"
#include "elements/PieceBoard.h"
#include "elements/main/Coin.h"
#include "elements/main/CrossCarpet.h"
#include "elements/main/ShellPiece.h"
#include "play/flow/LevelSceneMgr.h"
#include "support/TestLog.h"

namespace vr::test {
namespace {

class HitPointPiecesTest : public PieceBoardTest {};

struct CoinCells : Object {
    std::vector<int> cells;
    void On(int32_t cell) { cells.push_back(cell); }
};

TEST_F(HitPointPiecesTest, ADiamondLosesASettingPerHitAndHoldsItsCellAfterItLeaves) {
    Board({"RG.", "GR."});
    Goal(LevelCollectType::Diamand, 1);
    auto& diamond = PutKind<Diamand>(0, 2, FlexElementType::Diamand3);
    ASSERT_EQ(diamond.ShowHp(), 3);
    EXPECT_EQ(Picture(diamond), "art/pieces/Diamond3");
    Hit(diamond);
    EXPECT_EQ(Picture(diamond), "art/pieces/Diamond2");
    Hit(diamond);
    EXPECT_EQ(Picture(diamond), "art/pieces/Diamond1");
    EXPECT_EQ(At(0, 2), &diamond);

    const float now = logic_->passTime;
    Hit(diamond);
    EXPECT_EQ(At(0, 2), nullptr) << "the last hit takes it off the board";
    EXPECT_TRUE(diamond.isDestory);
    EXPECT_FLOAT_EQ(TileMgr::GetTile(diamond.tileIndex)->recordDropTime, now + PieceU::kDropHoldSeconds);
}

TEST_F(HitPointPiecesTest, AHitThatFindsNoHitPointLeftIsRefusedAndChangesNothing) {
    Board({"RG.", "GR."});
    auto& diamond = PutKind<Diamand>(0, 2, FlexElementType::Diamand1);
    diamond.ShowHp(0);
    ExpectLoggedErrors({"扣血超过实际血量"});
    diamond.BeAttacked(diamond.tileIndex, 0, true, false);
    EXPECT_EQ(diamond.ShowHp(), 0);
    EXPECT_EQ(At(0, 2), &diamond);
}

class CoinLevelTest : public PieceBoardTest, public ::testing::WithParamInterface<bool> {};

// A coin broken on a coin level counts for the level and tells the screen its cell; elsewhere it just leaves.
TEST_P(CoinLevelTest, ACoinCountsOnlyOnACoinLevel) {
    const bool coinLevel = GetParam();
    Board({"RG.", "GR."});
    logic_->levelConfig->levelDifficultyType = coinLevel ? LevelDifficultyType::Coin : LevelDifficultyType::Normal;
    LevelSceneMgr::ResetLevelData(logic_->levelConfig);
    CoinCells heard;
    ObserverMgr::Add_Int("CoinLvCoin", &heard, &CoinCells::On);
    auto& coin = PutKind<Coin>(1, 2, FlexElementType::Coin);
    Hit(coin);
    EXPECT_EQ(At(1, 2), nullptr);
    EXPECT_EQ(LevelSceneMgr::GetCollectCoinCount(), coinLevel ? 1 : 0);
    EXPECT_EQ(heard.cells, coinLevel ? std::vector<int>{coin.tileIndex} : std::vector<int>{});
    ObserverMgr::Remove_Int("CoinLvCoin", &heard, &CoinCells::On);
}

INSTANTIATE_TEST_SUITE_P(Levels, CoinLevelTest, ::testing::Bool());

TEST_F(HitPointPiecesTest, ACarpetCrossShowsOneTiePerHitLeft) {
    Board({"RG.", "GR."});
    auto& cross = PutKind<CrossCarpet>(0, 2, FlexElementType::CrossCarpet3, false);
    for (const char* picture : {"art/pieces/CrossCarpet3", "art/pieces/CrossCarpet2", "art/pieces/CrossCarpet1"}) {
        EXPECT_EQ(Picture(cross), picture);
        if (cross.ShowHp() > 1) Hit(cross);
    }
}

TEST_F(HitPointPiecesTest, ABrokenCarpetCrossFreesItsCellAtOnce) {
    // It bursts into two rockets that lay carpet: both must be in the game.
    for (const char* needed :
         {"Prefabs/Element/Special/Total/SpecialRow", "Prefabs/Element/Ground/GoldPiece/GoldPiece"})
        ASSERT_TRUE(AddressU::IsAssetExist(needed)) << needed;
    Board({"RG.", "GR."});
    for (std::string_view name : {"Total/SpecialRowColSpreadEffect", "Total/SpecialRowColStripeEffect",
                                  "Total/SpecialRowColStripe2Effect", "Total/SpecialRowColHitEffect"})
        effects_->SetSpecialParticlePool(name);
    for (int frame = 0; frame < 10 && !effects_->IsAllPoolInited(); ++frame) app_.Frames(1);
    auto& cross = PutKind<CrossCarpet>(0, 2, FlexElementType::CrossCarpet1);
    const float now = static_cast<float>(GetWorld().Clock().time);
    Hit(cross);
    EXPECT_EQ(At(0, 2), nullptr);
    // Only the rockets' beams hold the cell, for as long as they travel; the cross itself holds nothing.
    EXPECT_LT(TileMgr::GetTile(cross.tileIndex)->recordDropTime, now + 0.6f);
}

}  // namespace
}  // namespace vr::test
