// A special fired by a tap: the board counts as busy from the tap itself, so that nothing that waits for the board to
// rest sees the frame of the tap as a quiet one; the cells it reserved are all released by its hits.
#include "play/specials/ComboBoard.h"
#include "play/specials/SpecialSprite.h"

namespace vr::test {
namespace {

class SpecialTapTest : public ComboBoardTest, public testing::WithParamInterface<SpecialElementType> {};

TEST_P(SpecialTapTest, ATappedSpecialMakesTheBoardBusyAtOnceAndReleasesWhatItReserved) {
    Jewels(7, 7);
    SpecialSprite* special = PutSpecial(3, 3, GetParam());
    ASSERT_NE(special, nullptr);
    ASSERT_TRUE(app_.FramesUntil([&] { return !logic_->IsRepairingMap(); }));
    special->PressUp(special->tileIndex);
    EXPECT_TRUE(logic_->IsRepairingMap()) << "busy in the frame of the tap";
    app_.Seconds(3);
    EXPECT_TRUE(NothingLocked(7, 7));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialTapTest,
                         testing::Values(SpecialElementType::SpecialBomb, SpecialElementType::SpecialRow,
                                         SpecialElementType::SpecialPlane));

}  // namespace
}  // namespace vr::test
