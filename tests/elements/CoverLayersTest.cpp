// The pieces that stand over, around and on a cell's piece: ice cubes, chain locks and bubbles, with the game's own
// templates and design rows, and what they mean for the piece beneath.
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "elements/layers/AppendSpriteU.h"
#include "elements/layers/Bubble.h"
#include "elements/layers/ChainLock.h"
#include "elements/layers/IceCube.h"
#include "play/MapDestroyU.h"
#include "play/PlayBoard.h"
#include "play/specials/SpecialSprite.h"
#include "support/TestLog.h"

namespace vr::test {
namespace {

class CoverLayersTest : public PlayBoardTest {
protected:
    // Takes a layer from its pool and prepares it for a cell, waiting until the pools it asked for
    // are filled. It does not put the layer on the board: Ice and Chain do that through TileMgr.
    template <typename T>
    T& Take(ObjectPool* pool, int row, int col) {
        Node* node = pool ? pool->ApplyObject(true) : nullptr;
        T* piece = node ? node->Get<T>() : nullptr;
        EXPECT_NE(piece, nullptr);
        piece->Init(TileU::GetIndex(row, col));
        piece->Preload();
        AwaitPools();
        return *piece;
    }
    IceCube& Ice(SurroundType level, int row, int col) {
        auto& ice = Take<IceCube>(pools_->GetSurroundPool(level), row, col);
        // From here on the tile knows its ice, and hits on the cell's piece go to the ice first.
        TileMgr::AddSurround(ice.tileIndex, &ice);
        return ice;
    }
    ChainLock& Chain(CoverType level, int row, int col) {
        auto& chain = Take<ChainLock>(pools_->GetCoverPool(level), row, col);
        TileMgr::AddChainLock(chain.tileIndex, &chain);
        return chain;
    }
    // A hit on the cell, reserved and landed the way a blast does it.
    void Hit(int row, int col) {
        ElementSprite* piece = At(row, col);
        ASSERT_NE(piece, nullptr);
        // The reservation is made on the piece, which passes it to the layer that has to take it.
        // The landing below must follow a successful reservation, or there would be no reserved
        // hit point to land.
        ASSERT_TRUE(piece->PreSubHp(piece->tileIndex, false));
        logic_->ExplodeElementSprite_Core(piece->tileIndex, piece, false, 0, true, false, false);
    }
    // Plays the board by hand at 60 steps a second, so 1.5 s is 90 frames. Pieces fall because
    // CheckGenAndMove is called in each step, after passTime has been brought up to the world
    // clock.
    void Run(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            logic_->passTime = static_cast<float>(GetWorld().Clock().time);
            logic_->CheckGenAndMove();
            app_.Frames(1);
        }
    }
    static Tile& TileAt(int row, int col) { return *TileMgr::GetTile(TileU::GetIndex(row, col)); }
    static std::string Front(const IceCube& ice) { return ice.spriteRenderer->picture; }
};

TEST_F(CoverLayersTest, AThreeLevelIceTakesThreeHitsShowingEachLevelAndThenFreesItsPiece) {
    Board({"R"});
    IceCube& ice = Ice(SurroundType::IceCube3, 0, 0);
    ElementSprite* piece = At(0, 0);
    // Ice and chain differ in what they block: both let the piece match, and neither lets it be
    // swapped, but ice falls along with its piece while a chain keeps it in place.
    EXPECT_TRUE(TileAt(0, 0).IsCanMatch_Status(1)) << "the piece in ice still matches";
    EXPECT_FALSE(TileAt(0, 0).IsLayerEffect_CanExch()) << "but cannot be swapped";
    EXPECT_TRUE(TileAt(0, 0).IsLayerEffect_CanDrop()) << "and falls with its ice";
    EXPECT_EQ(Front(ice), "art/layers/Ice3");

    for (int left : {2, 1}) {
        Hit(0, 0);
        EXPECT_EQ(ice.ShowHp(), left);
        EXPECT_EQ(piece->ShowHp(), 1) << "the ice takes the hit, not the piece";
        EXPECT_EQ(piece->LockCount(), 0);
        EXPECT_EQ(ice.backGround->picture, "art/layers/IceBackCracked");
        // The hit points drop at once and the front picture follows within 0.25 s. After the first
        // hit ShowHp is 2 while the picture is still Ice3.
        EXPECT_EQ(Front(ice), "art/layers/Ice" + std::to_string(left + 1)) << "the crack shows a moment later";
        app_.Seconds(0.25);
        EXPECT_EQ(Front(ice), "art/layers/Ice" + std::to_string(left));
    }
    Hit(0, 0);
    EXPECT_EQ(TileMgr::GetSurround(piece->tileIndex), nullptr) << "the third hit frees the cell";
    EXPECT_TRUE(ice.isDestory);
    EXPECT_EQ(At(0, 0), piece);
    EXPECT_TRUE(TileAt(0, 0).IsLayerEffect_CanExch());
}

// Four reds in a row make a rocket at column 0. The piece in column 3 is part of the line, but the
// ice takes its hit, so it has to stay behind and must not be drawn towards the merge.
TEST_F(CoverLayersTest, APieceInIceStaysOnItsCellWhenItsLineMergesIntoASpecial) {
    Board({"RRRR"});
    IceCube& ice = Ice(SurroundType::IceCube2, 0, 3);
    ElementSprite* iced = At(0, 3);
    EXPECT_TRUE(logic_->CheckMatchAndClear(true, false, false));
    Run(1.0f);
    EXPECT_EQ(ice.ShowHp(), 1) << "the ice takes the line's hit";
    ASSERT_EQ(At(0, 3), iced);
    EXPECT_LT(glm::distance(iced->GetNode().LocalPosition(), MapU::GetTilePosition_Local(iced->tileIndex)), 0.02f)
        << "drawn on its own cell, not where the others merged";
    EXPECT_NE(dynamic_cast<SpecialSprite*>(At(0, 0)), nullptr) << "the others made the rocket";
}

// Covers two ways a delayed redraw can come too late: the ice has lost another level in the
// meantime, or it is already back in its pool.
TEST_F(CoverLayersTest, ASecondHitInsideTheCrackDelayShowsTheLevelThatStands) {
    Board({"GR"});
    IceCube& ice = Ice(SurroundType::IceCube3, 0, 0);
    Hit(0, 0);
    Hit(0, 0);
    IceCube& thin = Ice(SurroundType::IceCube2, 0, 1);
    Hit(0, 1);
    Hit(0, 1);  // gone before the first hit's redraw is due
    // The counter goes up with each return to the pool. If the late redraw sent the ice back a
    // second time, this number would change.
    const int life = thin.returnToPoolTimes;
    app_.Seconds(0.25);
    EXPECT_EQ(Front(ice), "art/layers/Ice1") << "both delayed redraws show the one level left";
    EXPECT_EQ(thin.returnToPoolTimes, life) << "the late redraw leaves the pooled ice alone";
    EXPECT_TRUE(thin.isDestory);
}

TEST_F(CoverLayersTest, APieceFallsWithItsIceAndTheIceLeavesTheCellItFellFrom) {
    Board({"R", "."});
    IceCube& ice = Ice(SurroundType::IceCube1, 0, 0);
    ElementSprite* piece = At(0, 0);
    Run(1.5f);
    ASSERT_EQ(At(1, 0), piece) << "the piece fell into the empty cell";
    EXPECT_EQ(TileMgr::GetSurround(TileU::GetIndex(1, 0)), &ice);
    // The old cell has to forget the ice, or a piece arriving there later would be covered by ice
    // that has moved on.
    EXPECT_EQ(TileMgr::GetSurround(TileU::GetIndex(0, 0)), nullptr);
    EXPECT_EQ(ice.tileIndex, TileU::GetIndex(1, 0));
}

TEST_F(CoverLayersTest, ASurroundCarriedWithNoHitPointsLeftIsNotRegisteredAndSaysSo) {
    Board({"R", "."});
    IceCube& ice = Ice(SurroundType::IceCube1, 0, 0);
    // Hp is set to 0 directly, so the ice is still registered on its cell with nothing left, a
    // state that normal hits would have cleared away.
    ice.Hp(0);
    ExpectLoggedErrors({"错误1 ChangeByDropBind", "错误2 ChangeByDropBind"});
    ice.ChangeByDropBind(TileU::GetIndex(1, 0));
    EXPECT_EQ(TileMgr::GetSurround(TileU::GetIndex(0, 0)), nullptr) << "its old cell lets go of it";
    // The second carry starts with the ice on no cell at all, and it must not be registered at the
    // target either.
    ice.ChangeByDropBind(TileU::GetIndex(1, 0));
    EXPECT_EQ(TileMgr::GetSurround(TileU::GetIndex(1, 0)), nullptr);
}

TEST_F(CoverLayersTest, ADoubleChainDropsOneChainAHitAndHoldsItsPieceUntilTheLast) {
    Board({"B", "."});
    ChainLock& chain = Chain(CoverType::ChainLock2, 0, 0);
    ElementSprite* piece = At(0, 0);
    EXPECT_FALSE(TileAt(0, 0).IsLayerEffect_CanDrop()) << "a chained piece holds its column";
    EXPECT_TRUE(TileAt(0, 0).IsCanMatch_Status(3));
    Hit(0, 0);
    // Each chain stands for one hit point. The first hit breaks the left one, and the lock stays
    // registered as the cell's cover until the second hit breaks the right one.
    EXPECT_FALSE(chain.spineLeft->ActiveSelf()) << "the left chain breaks first";
    EXPECT_TRUE(chain.spineRight->ActiveSelf());
    EXPECT_EQ(TileMgr::GetCover(piece->tileIndex), &chain);
    Run(0.5f);
    EXPECT_EQ(At(0, 0), piece) << "still held";
    Hit(0, 0);
    EXPECT_EQ(TileMgr::GetCover(piece->tileIndex), nullptr);
    EXPECT_EQ(piece->ShowHp(), 1) << "the chains took both hits";
    EXPECT_TRUE(TileAt(0, 0).IsLayerEffect_CanExch());
    Run(1.5f);
    EXPECT_EQ(At(1, 0), piece) << "freed, it falls";

    // Taken again from its pool, the lock has both chains.
    ChainLock& again = Chain(CoverType::ChainLock2, 0, 0);
    // The first use left the left chain switched off, so taking the lock from the pool again has
    // to switch it back on.
    EXPECT_TRUE(again.spineLeft->ActiveSelf());
}

TEST_F(CoverLayersTest, AHitOnALayerWithNothingLeftIsRefusedAndChangesNothing) {
    Board({"R"});
    ChainLock& chain = Chain(CoverType::ChainLock1, 0, 0);
    IceCube& ice = Ice(SurroundType::IceCube1, 0, 0);
    // Only the landed count is set to 0, without the steps that remove the layer. BeAttacked is
    // then called with no reservation, so the refusal must come from the layer itself.
    chain.ShowHp(0);
    ice.ShowHp(0);
    ExpectLoggedErrors({"扣血超过实际血量", "扣血超过实际血量 tileIndex"});
    chain.BeAttacked(chain.tileIndex, 0, true, false);
    ice.BeAttacked(ice.tileIndex, 0, true, false);
    EXPECT_FALSE(chain.isDestory);
    EXPECT_FALSE(ice.isDestory);
}

TEST_F(CoverLayersTest, ABubblePopsWithTheClearedPieceUnderItAndFollowsItsPieceInASwap) {
    Board({"RG"});
    auto takeBubble = [this](int col) {
        Node* node = pools_->GetAppendPool(AppendType::Bubble)->ApplyObject(true);
        auto* bubble = node->Get<Bubble>();
        // SetBubble is what ties the bubble to a cell. Afterwards it can be looked up both ways,
        // by cell and by bubble.
        AppendSpriteU::SetBubble(TileU::GetIndex(0, col), bubble);
        return bubble;
    };
    Bubble* bubble = takeBubble(0);
    const int left = TileU::GetIndex(0, 0), right = TileU::GetIndex(0, 1);
    EXPECT_TRUE(AppendSpriteU::IsAppend(left));
    EXPECT_EQ(AppendSpriteU::GetTileIndex(bubble), left);

    AppendSpriteU::ExchangeBubble(left, right, true);
    EXPECT_EQ(AppendSpriteU::GetBubble(right), bubble) << "a kept swap carries the bubble along";
    EXPECT_FALSE(AppendSpriteU::IsBubble(left));
    // With false the two cells are not exchanged for good, so the bubble is still on the right,
    // where the kept swap before it had put it.
    AppendSpriteU::ExchangeBubble(left, right, false);
    EXPECT_EQ(AppendSpriteU::GetBubble(right), bubble) << "a refused swap brings it back";

    MapDestroyU::DestroyAppend(right);
    EXPECT_TRUE(bubble->isDestory);
    EXPECT_FALSE(AppendSpriteU::IsBubble(right));
    // A bubble that is on no cell any more reports -1.
    EXPECT_EQ(AppendSpriteU::GetTileIndex(bubble), -1);

    // A bubble bound to a piece bursts the frame that piece leaves the board.
    Bubble* bound = takeBubble(0);
    // This ties the bubble to the piece itself. Removing the piece is enough to burst it on the
    // next frame, with no DestroyAppend for the cell.
    bound->SetTarget(At(0, 0));
    logic_->RemoveElementSprite(left);
    app_.Frames(1);
    EXPECT_TRUE(bound->isDestory);
}

}  // namespace
}  // namespace vr::test
