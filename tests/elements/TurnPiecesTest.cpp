// Pieces that change after every move: the lamp that must be broken in consecutive moves, and the telephone that
// rings and falls quiet by turns.
#include "elements/PieceBoard.h"
#include "elements/main/Lamp.h"
#include "elements/main/PhoneCall.h"
#include "play/flow/LevelSceneMgr.h"

namespace vr::test {
namespace {

// No real move is played here: the tests call a piece's after-move refresh by hand and then run
// the clock so that its timed change can finish.
class TurnPiecesTest : public PieceBoardTest {
protected:
    // A move is spent: the count the after-move rules compare with.
    static void SpendMove() { ++LevelSceneMgr::usedStep(); }
};

TEST_F(TurnPiecesTest, ALampLitInOneMoveIsOffAfterAnIdleNextMove) {
    Board({"RGB", "GRB"});
    LevelSceneMgr::ResetLevelData(logic_->levelConfig);
    auto& lamp = PutKind<Lamp>(0, 2, FlexElementType::Lamp2);
    SpendMove();
    Hit(lamp);
    ASSERT_EQ(lamp.ShowHp(), 1);
    app_.Seconds(0.2);
    EXPECT_EQ(Picture(lamp), "art/pieces/LampLit");
    EXPECT_TRUE(lamp.hitEffect->ActiveSelf());

    // The move count is still the one the hit landed in, so this refresh leaves the lamp at 1.
    // After the next SpendMove the count is one ahead of the hit, and the same call puts it back
    // to 2.
    lamp.ChangeStatus_Lamp();  // the refresh after the move that lit it
    EXPECT_EQ(lamp.ShowHp(), 1) << "lit through the move it was hit in";
    SpendMove();
    lamp.ChangeStatus_Lamp();  // the next move passed without a hit
    EXPECT_EQ(lamp.ShowHp(), 2);
    EXPECT_EQ(lamp.Hp(), 2);
    // Both hit counts are restored within the call itself, while the picture and the glow are only
    // checked once the change has run out.
    EXPECT_TRUE(lamp.changing);
    app_.Seconds(0.2);
    EXPECT_FALSE(lamp.changing);
    EXPECT_EQ(Picture(lamp), "art/pieces/LampOff");
    EXPECT_FALSE(lamp.hitEffect->ActiveSelf());
}

TEST_F(TurnPiecesTest, ALampHitInConsecutiveMovesBreaksAndAHeldOneStaysLit) {
    Board({"RGB", "GRB"});
    LevelSceneMgr::ResetLevelData(logic_->levelConfig);
    auto& held = PutKind<Lamp>(1, 2, FlexElementType::Lamp2);
    auto& lamp = PutKind<Lamp>(0, 2, FlexElementType::Lamp2);
    SpendMove();
    Hit(lamp);
    Hit(held);
    app_.Seconds(0.2);
    SpendMove();
    // Only the reservation half of Hit is done, so the shown count stays 1 and no hit has landed
    // in this move. Without that reservation the refresh below would switch the lamp off, as in
    // the test above.
    ASSERT_TRUE(held.PreSubHp(held.tileIndex, false)) << "a hit reserved but not landed yet";
    held.ChangeStatus_Lamp();
    EXPECT_EQ(held.ShowHp(), 1) << "a lamp with a hit on its way is not switched off";
    Hit(lamp);
    EXPECT_EQ(At(0, 2), nullptr);
}

TEST_F(TurnPiecesTest, PlacingALampAgainDoesNotLiftItsGlowFurther) {
    Board({"RGB", "GRB"});
    auto& lamp = PutKind<Lamp>(0, 2, FlexElementType::Lamp1);
    auto* halo = lamp.hitEffect->Find("Halo")->Get<Renderable>();
    // PutKind has already run Init once, so this is the order after a first placement. An Init
    // that added its lift to the current value would raise it twice more below.
    const int placed = halo->sortingOrder;
    lamp.Init(lamp.tileIndex);
    lamp.Init(lamp.tileIndex);
    EXPECT_EQ(halo->sortingOrder, placed);
}

TEST_F(TurnPiecesTest, APhoneFlipsEachMoveAndTakesHitsOnlyWhileRinging) {
    Board({"RGB", "GRB"});
    auto& phone = PutKind<PhoneCall>(0, 2, FlexElementType::PhoneCall_Close);
    ASSERT_FALSE(phone.isOpening);
    EXPECT_FALSE(phone.PreSubHp(phone.tileIndex, false)) << "a quiet phone refuses hits";
    EXPECT_FALSE(phone.PreSubHp(phone.tileIndex, true));
    EXPECT_EQ(phone.GetPlaneTargetWeight(phone.tileIndex), -1);
    EXPECT_TRUE(phone.IgnoreAddWidget());

    phone.ChangeStatus(false);
    // No time has passed since the flip began, so the phone is still between its two states.
    EXPECT_FALSE(phone.PreSubHp(phone.tileIndex, false)) << "nor while it flips";
    app_.Seconds(0.55);
    EXPECT_TRUE(phone.isOpening);
    phone.ChangeStatus(false);
    app_.Seconds(0.55);
    EXPECT_FALSE(phone.isOpening) << "and quiet again after the next move";

    phone.ChangeStatus(true);
    app_.Seconds(0.55);
    EXPECT_TRUE(phone.isOpening) << "with one step left it rings";
    // From ringing, a refresh with false would turn it quiet, as above; with true it must not flip
    // back.
    phone.ChangeStatus(true);
    app_.Seconds(0.55);
    EXPECT_TRUE(phone.isOpening) << "and stays ringing";
}

TEST_F(TurnPiecesTest, AHitPhoneRingsForGoodAndItsCellWaitsAfterItGoes) {
    Board({"RGB", "GRB"});
    auto& phone = PutKind<PhoneCall>(0, 2, FlexElementType::PhoneCall_Open);
    // Two hit points keep the phone on the board after the first hit, so its struck state can be
    // looked at before the second removes it.
    phone.Hp(2);
    phone.ShowHp(2);
    Hit(phone);
    EXPECT_TRUE(phone.beAtking);
    EXPECT_EQ(phone.GetPlaneTargetWeight(phone.tileIndex), -1) << "planes leave a hit phone alone";
    phone.ChangeStatus(false);
    EXPECT_FALSE(phone.changing) << "a hit phone no longer flips";
    const float now = logic_->passTime;
    Hit(phone);
    EXPECT_EQ(At(0, 2), nullptr);
    EXPECT_FLOAT_EQ(TileMgr::GetTile(phone.tileIndex)->recordDropTime, now + PieceU::kDropHoldSeconds);
}

TEST_F(TurnPiecesTest, AQuietPhoneTakenAgainFromItsPoolStartsQuiet) {
    Board({"RGB", "GRB"});
    auto& phone = PutKind<PhoneCall>(0, 2, FlexElementType::PhoneCall_Close);
    phone.ChangeStatus(false);
    // The flip has to finish first, because Hit asserts its reservation and a quiet or flipping
    // phone refuses one.
    app_.Seconds(0.55);
    ASSERT_TRUE(phone.isOpening);
    Hit(phone);
    ASSERT_EQ(At(0, 2), nullptr);
    auto& again = PutKind<PhoneCall>(0, 2, FlexElementType::PhoneCall_Close);
    // The checks below mean something only on the same object: its first life left it ringing and
    // struck, while a fresh phone would pass them anyway.
    EXPECT_EQ(&again, &phone) << "the pool hands the same phone back";
    EXPECT_FALSE(again.isOpening);
    EXPECT_FALSE(again.beAtking);
    EXPECT_FALSE(again.isWaitDestroyed);
}

}  // namespace
}  // namespace vr::test
