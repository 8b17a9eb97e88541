// A match that makes a special: its free pieces merge into the special, and a piece whose ice took the hit stays on
// the board, also when it has fallen to another cell before the merge is over.
#include "board/grid/MapU.h"
#include "play/PlayBoard.h"
#include "play/specials/SpecialSprite.h"

#include <glm/geometric.hpp>

namespace vr::test {
namespace {

using SpecialMatchTest = PlayBoardTest;

TEST_F(SpecialMatchTest, APieceInIceThatFallsBeforeItsLineHasMergedStaysOnTheBoard) {
    Board({"RRRR", "...."});
    Ice(0, 3);
    ElementSprite* iced = At(0, 3);
    const int life = iced->returnToPoolTimes;
    ASSERT_TRUE(logic_->CheckMatchAndClear(true, false, false));
    Run(1.5f);
    EXPECT_NE(dynamic_cast<SpecialSprite*>(TileMgr::GetElementSprite(TileU::GetIndex(1, 0))), nullptr)
        << "the others made the rocket, which fell";
    ASSERT_EQ(At(1, 3), iced) << "the freed piece fell into the empty cell below";
    EXPECT_EQ(iced->returnToPoolTimes, life) << "and was not put back in its pool";
    EXPECT_TRUE(iced->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(iced->IsHidden());
    EXPECT_LT(glm::distance(iced->GetNode().LocalPosition(), MapU::GetTilePosition_Local(iced->tileIndex)), 0.02f);
}

}  // namespace
}  // namespace vr::test
