// The whole-board blasts: every cell is hit once, the near ones first, and nothing stays reserved; a piece listed
// several times for one blast keeps one reservation.
#include "app/GameMgr.h"
#include "play/specials/ComboBoard.h"
#include "play/specials/MapBombU.h"

namespace vr::test {
namespace {

using WholeBoardBlastsTest = ComboBoardTest;

// Both kinds of blast go through the same checks, and the count of activating combos is compared
// with the value taken before the blast, so a blast that does not give back its own count shows
// up. Row 5, column 4 is the middle of a board of 11 by 9, which makes (0, 0) one of the farthest
// cells.
TEST_F(WholeBoardBlastsTest, TheBlastReachesEveryCellNearestFirstAndLeavesNothingLocked) {
    for (bool cake : {false, true}) {
        Jewels(11, 9);
        const int busy = GameMgr::totalActivatingComboCount();
        const glm::vec3 centre = MapU::GetTilePosition(5, 4);
        if (cake) {
            ++GameMgr::totalActivatingpecialDestroySCount();  // as the cake does when it breaks
            MapBombU::BombAllByCake(0, 0, centre, nullptr, false, false);
        } else {
            MapBombU::BombAll(4, 5, centre, nullptr, false, false);
        }
        // No frame has run since the call, so the reservations have to be made inside it, before
        // the first hit.
        EXPECT_GE(At(0, 0)->LockCount(), 1) << "every piece is reserved at once";
        app_.Seconds(0.12);
        EXPECT_FALSE(Standing(5, 4)) << "the centre goes first";
        EXPECT_TRUE(Standing(0, 0)) << "the far corner later";
        app_.Seconds(1);
        EXPECT_EQ(Cleared(), std::vector<std::string>(11, std::string(9, '.'))) << (cake ? "cake" : "ball");
        EXPECT_TRUE(NothingLocked(11, 9));
        EXPECT_EQ(GameMgr::totalActivatingComboCount(), busy);
        EXPECT_EQ(GameMgr::totalActivatingpecialDestroySCount(), 0);
        // The next pass builds its own board, so this one is taken down first and a frame is run
        // in between.
        TileMgr::Destroy();
        GetWorld().Destroy(logic_->GetNode());
        app_.Frames(1);
    }
}

TEST_F(WholeBoardBlastsTest, APieceListedSeveralTimesForOneBlastKeepsOneReservation) {
    Jewels(1, 3);
    ElementSprite* big = At(0, 0);
    ElementSprite* plain = At(0, 1);
    big->excel.EffectAttackRemoveDuplicate = 1;  // stands for an obstacle that covers several cells
    // Each reservation takes one hit point: 3 goes down to 0 over the three calls, and undoing two
    // of them brings it back to 2, with the lock count going from 3 to 1.
    big->Hp(3);
    std::vector<Ref<ElementSprite>> list;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(big->PreSubHp(big->tileIndex, false));
        list.emplace_back(*big);
    }
    ASSERT_TRUE(plain->PreSubHp(plain->tileIndex, false));
    list.emplace_back(*plain);
    MapBombU::RemoveDuplicate(list);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(std::ranges::count(list, Ref<ElementSprite>(*big)), 1);
    EXPECT_EQ(big->Hp(), 2) << "two of its three reservations undone";
    EXPECT_EQ(big->LockCount(), 1);
    EXPECT_FALSE(big->removeDuplicateFlag) << "the marks are cleared for the next blast";
    EXPECT_EQ(plain->LockCount(), 1) << "a plain piece keeps its reservation";
}

}  // namespace
}  // namespace vr::test
