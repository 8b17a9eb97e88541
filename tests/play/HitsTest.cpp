// Landing reserved hits: which layer takes them and when the reservation is released.
#include "play/MatchBoard.h"
#include "play/specials/SpecialSprite.h"

namespace vr::test {
namespace {

// A fixture of single elements placed straight into tiles, so that a landing hit can be followed
// through lock count and shown hit points.
class HitsTest : public MatchBoardTest {
protected:
    // Two hit points let the element outlive one hit, so its lock can still be read while the
    // release is pending.
    HitsTest() { AddElementRow(ElementVo{.Id = "TestTough", .Hp = 2, .isCanBeAttack = 1}); }
    // Steps in whole frames of a sixtieth of a second until the time is reached, so a call can
    // overshoot by part of a frame.
    void Advance(float seconds) {
        constexpr float kFrame = 1.0f / 60.0f;
        for (float t = 0; t < seconds; t += kFrame) world_.Tick(kFrame);
    }
    // Links tile and piece by hand; both directions are needed, since hits are addressed by tile
    // index and piece together.
    ElementSprite& PutTough(int row, int col) {
        auto& piece = Make<FlexSprite>("TestTough");
        Tile& tile = At(row, col);
        piece.tileIndex = tile.tileIndex;
        tile.elementSprite = &piece;
        return piece;
    }
};

TEST_F(HitsTest, ADelayedReleaseWaitsItsDelayAndSkipsAReusedElement) {
    Board({"x"});
    ElementSprite& piece = PutTough(0, 0);
    // Reserving the hit takes a lock. The delay of 1/6 s lies between the two checks, at about 0.1
    // s and 0.2 s.
    ASSERT_TRUE(piece.PreSubHp(piece.tileIndex, false));
    EXPECT_TRUE(logic_->ExplodeElementSprite_Core(piece.tileIndex, &piece, false, 1.0f / 6, false, true, false));
    EXPECT_EQ(piece.ShowHp(), 1);
    Advance(0.1f);
    EXPECT_EQ(piece.LockCount(), 1) << "still locked inside the delay";
    Advance(0.1f);
    EXPECT_EQ(piece.LockCount(), 0);

    ASSERT_TRUE(piece.PreSubHp(piece.tileIndex, false));
    logic_->ExplodeElementSprite_Core(piece.tileIndex, &piece, false, 1.0f / 6, false, true, false);
    ++piece.returnToPoolTimes;  // pooled and taken again meanwhile
    piece.LockCount(1);         // its new life holds a lock of its own
    // Well past the 1/6 s delay: a release that ignored the changed pool count would bring the
    // lock from 1 to 0.
    Advance(0.3f);
    EXPECT_EQ(piece.LockCount(), 1) << "the old release must not touch the new life";
}

TEST_F(HitsTest, ASpecialReachedByAHitFiresAndIsUnlockedAtOnce) {
    Board({"x"});
    auto& special = Make<SpecialSprite>("TestTough");
    Tile& tile = At(0, 0);
    special.tileIndex = tile.tileIndex;
    tile.elementSprite = &special;
    special.LockCount(1);
    // A delay of 0.5 s is passed, yet the lock is gone without a single frame being run.
    EXPECT_TRUE(logic_->ExplodeElementSprite_Core(tile.tileIndex, &special, false, 0.5f, true, true, false));
    EXPECT_EQ(special.LockCount(), 0);
    EXPECT_EQ(special.ShowHp(), 2) << "fired, not damaged";
}

TEST_F(HitsTest, LandingsAfterThePassAndOnDestroyedElementsDoNothing) {
    Board({"r"});
    ElementSprite* piece = At(0, 0).elementSprite.Get();
    piece->LockCount(1);
    logic_->isLevelPass = true;
    EXPECT_FALSE(logic_->ExplodeElementSprite_Core(piece->tileIndex, piece, false, 0, true, false, false));
    // Cleared again so that the second refusal can come only from the destroyed mark.
    logic_->isLevelPass = false;
    piece->isDestory = true;
    EXPECT_FALSE(logic_->ExplodeElementSprite_Core(piece->tileIndex, piece, false, 0, true, false, false));
    EXPECT_EQ(piece->LockCount(), 1);
    EXPECT_EQ(piece->ShowHp(), 1);
}

}  // namespace
}  // namespace vr::test
