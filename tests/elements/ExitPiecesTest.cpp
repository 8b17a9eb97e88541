// The penguin and the ghost: hits leave them be, the ghost climbs a row a move into whatever can trade places with
// it, and an exit counts a penguin at once and frees its cell 0.4 s later.
#include "elements/PieceBoard.h"
#include "elements/main/Bird.h"
#include "engine/base/Log.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/specials/SpecialPlane.h"

namespace vr::test {
namespace {

class ExitPiecesTest : public PieceBoardTest {};

TEST_F(ExitPiecesTest, AGhostClimbsOneRowByTradingPlacesAndEndsWhereItsOrderBegan) {
    Board({"RGB", "GRB", "BRG"});
    auto& ghost = PutKind<Ghost>(2, 1, FlexElementType::Ghost);
    ElementSprite* above = At(1, 1);
    // Taken before the first climb, because a climb may change the order while it plays and has to
    // hand the same value back.
    const int order = ghost.spriteRenderer->sortingOrder;
    ghost.CheckMovingUp();
    EXPECT_EQ(At(1, 1), &ghost);
    EXPECT_EQ(At(2, 1), above);
    EXPECT_EQ(above->tileIndex, TileU::GetIndex(2, 1));
    // The board swaps the two pieces inside CheckMovingUp, while the picture takes time to follow.
    // The second climb is asked for after movingUp has cleared.
    app_.Seconds(1.0);
    EXPECT_FALSE(ghost.movingUp);
    ghost.CheckMovingUp();
    app_.Seconds(1.0);
    EXPECT_EQ(At(0, 1), &ghost);
    EXPECT_EQ(ghost.spriteRenderer->sortingOrder, order) << "two climbs, no drift in the sorting order";
    EXPECT_EQ(ghost.GetNode().LocalPosition(), MapU::GetTilePosition_Local(ghost.tileIndex));

    ghost.CheckMovingUp();  // the top row: nowhere to go
    EXPECT_FALSE(ghost.movingUp);
    EXPECT_EQ(At(0, 1), &ghost);
}

TEST_F(ExitPiecesTest, APlaneAimedAtAGhostClaimsItsCellAndLandsWithoutAnError) {
    Board({"RGB", "GRB", "BRG"});
    auto& ghost = PutKind<Ghost>(1, 1, FlexElementType::Ghost);
    const int cell = TileU::GetIndex(1, 1);
    // Compared after the claim and again after the landing, so an error logged at either step
    // shows up here.
    const int64_t errors = Log::ErrorCount();
    SpecialPlane::Claim claim;
    EXPECT_EQ(SpecialPlane::ReserveTarget(cell, false, claim), nullptr) << "a ghost takes no hit a plane could reserve";
    // The claim holds the cell and not the ghost: tileLocked is set, reserved is not, and the
    // ghost's lock count stays at 0.
    EXPECT_TRUE(claim.tileLocked);
    EXPECT_FALSE(claim.reserved);
    EXPECT_EQ(ghost.LockCount(), 0);
    EXPECT_EQ(Log::ErrorCount(), errors);

    SpecialPlane* plane = SpecialPlane::TakeGuest(MapU::GetTilePosition(2, 2));
    ASSERT_NE(plane, nullptr);
    // The plane carries the claim, so its landing can unlock the cell. Without this the cell would
    // stay locked after the 2.5 s below.
    plane->SetClaim(claim);
    plane->SetTarget(cell, nullptr, false, SpecialElementType::None, 0, 0);
    app_.Seconds(2.5);
    EXPECT_EQ(At(1, 1), &ghost) << "the ghost stands the plane's hit";
    EXPECT_FALSE(TileMgr::GetTile(cell)->IsStatus_Locked()) << "the landing gives the cell back";
    EXPECT_EQ(ghost.LockCount(), 0);
    EXPECT_EQ(Log::ErrorCount(), errors);
}

TEST_F(ExitPiecesTest, AGhostStaysUnderAnotherGhostAndRisesAloneIntoAnEmptyCell) {
    Board({"R.B", "GRB", "BRG"});
    auto& top = PutKind<Ghost>(1, 0, FlexElementType::Ghost);
    auto& under = PutKind<Ghost>(2, 0, FlexElementType::Ghost);
    under.CheckMovingUp();
    EXPECT_EQ(At(2, 0), &under) << "ghosts do not trade places";
    EXPECT_EQ(At(1, 0), &top);

    // This ghost stands under the empty cell at row 0, column 1. There is no piece to trade with,
    // so the cell it leaves becomes empty.
    auto& alone = PutKind<Ghost>(1, 1, FlexElementType::Ghost);
    alone.CheckMovingUp();
    EXPECT_EQ(At(0, 1), &alone);
    EXPECT_EQ(At(1, 1), nullptr);
}

TEST_F(ExitPiecesTest, HitsLeaveAPenguinInPlaceAndPlanesAimBelowIt) {
    Board({"RGB", "GRB"});
    Goal(LevelCollectType::Bird, 3);
    auto& bird = PutKind<Bird>(0, 2, FlexElementType::Bird);
    EXPECT_FALSE(bird.PreSubHp(bird.tileIndex, false)) << "no hit can be reserved on it";
    // The hit is dealt although the reservation was refused. Hp equal to ShowHp afterwards means
    // no reserved hit is left hanging on the penguin.
    bird.BeAttacked(bird.tileIndex, 0, true, false);
    EXPECT_EQ(At(0, 2), &bird);
    EXPECT_EQ(bird.Hp(), bird.ShowHp());
    EXPECT_TRUE(bird.IsStatus_CanDrop());
    // The penguin's own cell weighs -2, while the cell below it gets the penguin's Weight plus
    // TargetWeight, so a plane is drawn to clear its way down.
    EXPECT_EQ(bird.GetPlaneTargetWeight(bird.tileIndex), -2);
    EXPECT_EQ(bird.GetPlaneTargetWeightForNextDown(bird.tileIndex), bird.excel.Weight + bird.excel.TargetWeight);
}

TEST_F(ExitPiecesTest, APenguinOnAnExitCountsAtOnceAndFreesItsCellAtFourTenths) {
    Board({"RGB", "GRX"});
    Goal(LevelCollectType::Bird, 2);
    const int exit = TileU::GetIndex(1, 2);
    // CheckPenguin looks for penguins on the listed exits, so the cell has to be in the list
    // before the call.
    logic_->exitIndexList = {exit};
    auto& bird = PutKind<Bird>(1, 2, FlexElementType::Bird);
    logic_->CheckPenguin();
    EXPECT_EQ(LevelTargetMgr::GetAlreadyCollectCount(LevelCollectType::Bird), 1);
    EXPECT_TRUE(bird.isWaitinCollect);
    // The two looks at the cell fall at 0.3 s and 0.5 s, on either side of the 0.4 s at which it
    // is freed. By 1.1 s the penguin is back in its pool.
    app_.Seconds(0.3);
    EXPECT_EQ(At(1, 2), &bird) << "it holds the exit while it leaves";
    app_.Seconds(0.2);
    EXPECT_EQ(At(1, 2), nullptr);
    app_.Seconds(0.6);
    EXPECT_TRUE(bird.isDestory);

    // The address is the same, so the state of the last exit is still in the object unless taking
    // it again resets it. A leftover isWaitinCollect would mark a fresh penguin as leaving.
    auto& again = PutKind<Bird>(0, 2, FlexElementType::Bird);
    EXPECT_EQ(&again, &bird) << "the pool hands the same penguin back";
    EXPECT_FALSE(again.isWaitinCollect) << "a penguin taken again is not leaving";
}

}  // namespace
}  // namespace vr::test
