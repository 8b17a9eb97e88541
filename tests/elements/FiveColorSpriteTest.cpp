/*
 * Checks how colour pieces deal side hits to their neighbours, break, light up, and are counted as
 * goals. The first fixture adds its own element rows and places obstacles built from them by hand,
 * so a single flag in a row can be tested on its own. The goal fixture works with pooled pieces
 * instead: those tests put a piece back, or take it again, while delayed work from its earlier use
 * is still pending, and check that this work no longer touches it or its cell.
 */
#include "elements/main/FiveColorSprite.h"

#include "board/BoardFixture.h"
#include "elements/PieceBoard.h"
#include "elements/layers/ChainLock.h"
#include "elements/layers/Cloud.h"
#include "elements/layers/SkySprite.h"
#include "elements/main/JewelSprite.h"
#include "play/PlayBoard.h"
#include "support/TestLog.h"

namespace vr {
namespace {

// An obstacle that counts the side hits that reach it.
class SideTarget : public ElementSprite {
    VR_COMPONENT(SideTarget, ElementSprite)
public:
    int sideHits = 0;
    int lastColour = 0;
    // Counts the hit and does not pass it to the base class, so the obstacle loses no hit points
    // here and can be hit again by the next piece.
    void BeSideAttacked(int, int matchColorType) override {
        ++sideHits;
        lastColour = matchColorType;
    }
};

class FiveColorSpriteTest : public test::PlayBoardTest {
protected:
    // Crate and CrateOnce differ in DestroySideRemoveDuplicate alone, so a difference in their hit
    // counts comes from that flag.
    FiveColorSpriteTest() {
        test::AddElementRow({.Id = "Crate", .Hp = 1, .isCanBeAttack = 1, .isCanBeSide = 1});
        test::AddElementRow(
            {.Id = "CrateOnce", .Hp = 1, .isCanBeAttack = 1, .isCanBeSide = 1, .DestroySideRemoveDuplicate = 1});
        test::AddElementRow({.Id = "Fog", .Hp = 1, .isCanDestroy = 0});
        test::AddElementRow({.Id = "Chain", .Hp = 1, .isCanBeAttack = 1, .isCanDestroy = 1});
    }

    // Builds an element without a pool. It is not registered on the board: the caller puts it on
    // its layer, as the cell's element, skySprite or coverSprite.
    template <typename T>
    T& Place(int row, int col, std::string_view voId) {
        Node& node = GetWorld().CreateNode("placed");
        // The node stays inactive while the component is added and its voId set, so the element
        // first becomes active with its row already named.
        node.SetActive(false);
        T& element = node.Add<T>();
        element.voId = std::string(voId);
        node.SetActive(true);
        element.Init(TileU::GetIndex(row, col));
        return element;
    }
    // The cast is unchecked, so the cell has to hold a colour piece.
    FiveColorSprite* Piece(int row, int col) { return static_cast<FiveColorSprite*>(At(row, col)); }
    // The three pieces around the centre of the picture deal their side hits as one clear.
    void ClearAround(std::vector<std::pair<int, int>> cells) {
        // Both lists outlive the single calls, so a later piece can see which neighbours an
        // earlier one has already hit. With fresh lists per piece, CrateOnce would take three hits
        // instead of one.
        std::vector<Ref<ElementSprite>> elements;
        std::vector<Ref<SkySprite>> skies;
        for (auto [r, c] : cells) Piece(r, c)->AttackSide(&elements, &skies, 0);
    }
};

TEST_F(FiveColorSpriteTest, AClearedPieceHitsEachNeighbourOnceOrOncePerPieceAsItsRowSays) {
    struct Case {
        const char* voId;
        int hits;
    };
    for (Case c : {Case{"Crate", 3}, Case{"CrateOnce", 1}}) {
        Board({".B.", "B.B", "..."});
        auto& crate = Place<SideTarget>(1, 1, c.voId);
        logic_->SetElementSprite(crate.tileIndex, &crate);
        ClearAround({{0, 1}, {1, 0}, {1, 2}});
        EXPECT_EQ(crate.sideHits, c.hits) << c.voId;
        EXPECT_EQ(crate.lastColour, 3) << "the side hit carries the blue pieces' colour";
        // The next round builds a new board, so the tiles and the board node go first, and the
        // frame lets the destruction finish.
        TileMgr::Destroy();
        GetWorld().Destroy(logic_->GetNode());
        app_.Frames(1);
    }
}

TEST_F(FiveColorSpriteTest, ANeighbourThatIsShieldedOrAlreadyReservedTakesNoSideHit) {
    Board({"GR."});
    auto& shielded = Place<SideTarget>(0, 0, "Crate");
    logic_->SetElementSprite(shielded.tileIndex, &shielded);
    auto& fog = Place<Cloud>(0, 0, "Fog");
    TileMgr::GetTile(shielded.tileIndex)->skySprite = &fog;
    auto& reserved = Place<SideTarget>(0, 2, "Crate");
    logic_->SetElementSprite(reserved.tileIndex, &reserved);
    // One lock against one hit point: the obstacle's whole Hp is already promised to another hit,
    // so a side hit has nothing left to take.
    reserved.LockCount(1);

    // The red piece stands between both obstacles, so this one clear offers a hit to the shielded
    // and to the reserved one.
    ClearAround({{0, 1}});
    EXPECT_EQ(shielded.sideHits, 0) << "a sky that cannot be destroyed shields the whole cell";
    EXPECT_EQ(fog.LockCount(), 0);
    EXPECT_EQ(reserved.sideHits, 0);
}

TEST_F(FiveColorSpriteTest, APieceUnderACoverBreaksWithoutItsEffectOrARefillDelay) {
    Board({"R", "G"});
    auto& chain = Place<ChainLock>(0, 0, "Chain");
    Tile* covered = TileMgr::GetTile(TileU::GetIndex(0, 0));
    covered->coverSprite = &chain;
    const float dropTime = covered->recordDropTime;
    Piece(0, 0)->ShowMatchDestroyedParticle(0, true);
    // An unchanged recordDropTime means the break under a cover did not push back the cell's
    // refill.
    EXPECT_EQ(covered->recordDropTime, dropTime);
    EXPECT_EQ(Piece(0, 0)->GetNode().LocalScale(), glm::vec3(1.0f)) << "still shown";

    // Uncovered, a match shrinks its root, breaks and keeps the cell from refilling for a fifteenth of a second.
    logic_->passTime = 10;
    Piece(1, 0)->ShowMatchDestroyedParticle(0, true);
    EXPECT_NEAR(TileMgr::GetTile(TileU::GetIndex(1, 0))->recordDropTime, 10 + 1.0f / 15, 1e-4f);
    app_.Seconds(0.2);
    EXPECT_EQ(Piece(1, 0)->GetNode().LocalScale(), glm::vec3(0.0f)) << "hidden once the shrink is done";
    // The shrink plays on the child called root. At its end the node itself is scaled to 0 and
    // root is back at 1, so showing the piece again takes the node's scale alone.
    EXPECT_EQ(Piece(1, 0)->GetNode().Find("root")->LocalScale(), glm::vec3(1.0f));
}

TEST_F(FiveColorSpriteTest, APressLightsAJewelUntilTheFingerLiftsOrGoesQuiet) {
    Board({"Y"});
    auto* jewel = static_cast<JewelSprite*>(At(0, 0));
    jewel->PressDown();
    EXPECT_TRUE(jewel->isPressing);
    EXPECT_EQ(jewel->spriteRenderer->Properties().GetFloat("_Light"), 1.1f);
    app_.Frames(1);
    // The hold comes one frame after the press and renews it, so the piece is still lit a frame
    // later. Two frames without a press or a hold then end it.
    jewel->PressHold();
    app_.Frames(1);
    EXPECT_TRUE(jewel->isPressing);
    app_.Frames(2);
    EXPECT_FALSE(jewel->isPressing) << "no press or hold for more than a frame ends it";
    EXPECT_FALSE(jewel->spriteRenderer->Properties().GetFloat("_Light").has_value());
}

TEST_F(FiveColorSpriteTest, AColourBallLightsThePieceWithItsGlowAndRaisesItByOne) {
    Board({"P"});
    FiveColorSprite* piece = Piece(0, 0);
    const int order = piece->spriteRenderer->sortingOrder;
    piece->SetHighLight(true, true, 1.1f);
    // The second call repeats the first on purpose: the order must end at order + 1, not order +
    // 2, or the single switch-off below would leave the piece raised.
    piece->SetHighLight(true, true, 1.1f);
    EXPECT_TRUE(piece->lightObj->ActiveSelf());
    EXPECT_EQ(piece->spriteRenderer->sortingOrder, order + 1);
    piece->SetHighLight(false, true, 1.1f);
    EXPECT_FALSE(piece->lightObj->ActiveSelf());
    EXPECT_EQ(piece->spriteRenderer->sortingOrder, order);
}

class FiveColorGoalTest : public test::PieceBoardTest {};

TEST_F(FiveColorGoalTest, AGoalPieceTakenOffWhileItsHitIsOnTheWayLeavesItsCellOpen) {
    Board({"RGB", "GBR", "BRG"});
    Goal(LevelCollectType::JewelRed, 10);
    ElementSprite* red = At(0, 0);
    ASSERT_NE(red, nullptr);
    Tile* cell = TileMgr::GetTile(red->tileIndex);
    ASSERT_TRUE(red->PreSubHp(red->tileIndex, false));
    // Gives back the lock that PreSubHp took, as the hit it was reserved for is dealt on the next
    // line.
    red->LockCount(red->LockCount() - 1);
    red->BeAttacked(red->tileIndex, 0.3f, false, false);
    EXPECT_TRUE(cell->lockedByElementCollect) << "the cell waits for the count";
    // The piece goes back to its pool with the cell still locked for the count, so the release of
    // the cell must not depend on the piece being there.
    red->MarkDestryAndReturnPool();
    app_.Seconds(0.8);
    EXPECT_FALSE(cell->lockedByElementCollect) << "a cell shut for good would never refill";
}

TEST_F(FiveColorGoalTest, APieceHandedBackAndTakenAgainWhileItsCountEndsIsLeftWhereItNowIs) {
    Board({"RGB", "GBR", "..."});
    Goal(LevelCollectType::JewelRed, 10);
    auto* red = static_cast<FiveColorSprite*>(At(0, 0));
    // The piece is taken off the board first, so that counting and handing it back concerns the
    // piece alone and not its old cell.
    logic_->SetElementSprite(red->tileIndex, nullptr);
    red->Collected(false, false);
    red->MarkDestryAndReturnPool();
    // The test depends on getting the same object again. With another piece the checks below would
    // pass without showing anything.
    ASSERT_EQ(Put(2, 1, 'R'), red) << "the pool hands out the piece it took last";
    app_.Seconds(0.5);
    EXPECT_TRUE(red->GetNode().ActiveSelf()) << "the count's hand-back must not take the reused piece";
    EXPECT_EQ(At(2, 1), red);
}

TEST_F(FiveColorGoalTest, APieceCountedWhileATapStillLiftsItComesBackAtItsOwnHeight) {
    Board({"rGB", "GBR", "..."});
    Goal(LevelCollectType::PuzzleRed, 10);
    auto* puzzle = static_cast<FiveColorSprite*>(At(0, 0));
    ASSERT_NE(puzzle, nullptr);
    // Tapped, then matched before the tap's lift has come down.
    puzzle->OnTouchClick();
    ASSERT_TRUE(puzzle->PreSubHp(puzzle->tileIndex, false));
    puzzle->LockCount(puzzle->LockCount() - 1);
    puzzle->BeAttacked(puzzle->tileIndex, 0, false, false);
    app_.Seconds(0.3);
    ASSERT_FALSE(puzzle->GetNode().ActiveSelf()) << "counted, it went back to its pool";
    ASSERT_EQ(Put(2, 1, 'r'), puzzle) << "the pool hands out the piece it took last";
    // Read after the piece is placed again. The wait that follows gives the old tap time to come
    // down, and the order must not move with it.
    const int order = puzzle->spriteRenderer->sortingOrder;
    app_.Seconds(0.5);
    EXPECT_EQ(puzzle->spriteRenderer->sortingOrder, order) << "the old tap must not sink the new piece under the board";
    EXPECT_EQ(puzzle->orderChanged, 0);
}

}  // namespace
}  // namespace vr
