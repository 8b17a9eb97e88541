// The driver's player finds the moves the game accepts: squares as well as lines, and lines through pieces that are
// held in their cells and so match where they stand without being swapped.
#include "PlayBot.h"
#include "board/grid/TileMgr.h"
#include "elements/layers/IceCube.h"
#include "play/PlayBoard.h"

namespace vr::test {
namespace {

class PlayBotTest : public PlayBoardTest {
protected:
    void Ice(int row, int col) {
        Node* node = pools_->GetSurroundPool(SurroundType::IceCube1)->ApplyObject(true);
        auto* ice = node ? node->Get<IceCube>() : nullptr;
        ASSERT_NE(ice, nullptr);
        ice->Init(TileU::GetIndex(row, col));
        ice->Preload();
        ASSERT_TRUE(app_.FramesUntil([this] { return pools_->IsAllPoolInited() && effects_->IsAllPoolInited(); }));
        TileMgr::AddSurround(ice->tileIndex, ice);
    }
};

struct OneMove {
    const char* what;
    std::vector<std::string_view> board;
    std::pair<int, int> iced;
    BotSwap move;
};

TEST_F(PlayBotTest, TheOnlyMoveOfABoardWithIceIsFoundAsTheGameFindsIt) {
    const OneMove cases[] = {
        {"a square of four around a piece in ice", {"RRG", "RBY", "#RG"}, {1, 0}, {1, 1, 2, 1}},
        {"a line of three through a piece in ice", {"RBRG", "GRYB"}, {0, 0}, {0, 1, 1, 1}},
    };
    for (const OneMove& one : cases) {
        SCOPED_TRACE(one.what);
        LevelLogic& logic = Board(one.board);
        Ice(one.iced.first, one.iced.second);
        ASSERT_TRUE(logic.IsHaveExchageToMatch()) << "the game has a move here";
        const std::vector<BotSwap> swaps = LineSwaps(*logic.levelConfig);
        ASSERT_EQ(swaps.size(), 1u);
        EXPECT_EQ(std::tie(swaps[0].row, swaps[0].col, swaps[0].row2, swaps[0].col2),
                  std::tie(one.move.row, one.move.col, one.move.row2, one.move.col2));
        GetWorld().Destroy(logic.GetNode());
        app_.Frames(1);
        TileMgr::Destroy();
    }
}

}  // namespace
}  // namespace vr::test
