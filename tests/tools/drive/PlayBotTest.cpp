// The driver's player finds the moves the game accepts: squares as well as lines, lines through pieces that are held
// in their cells and so match where they stand without being swapped, and only the special swaps that fire.
#include "PlayBot.h"
#include "board/grid/TileMgr.h"
#include "play/specials/ComboBoard.h"

#include <set>

namespace vr::test {
namespace {

using PlayBotTest = ComboBoardTest;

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

TEST_F(PlayBotTest, ASpecialIsSwappedOnlyWithWhatItFiresWith) {
    struct Case {
        SpecialElementType special;
        std::set<std::pair<int, int>> partners;  // beside the special at 0 0: a biscuit at 0 1, a green jewel at 1 0
    };
    for (const Case& one :
         {Case{SpecialElementType::SpecialColor, {{1, 0}}}, Case{SpecialElementType::SpecialRow, {{0, 1}, {1, 0}}}}) {
        SCOPED_TRACE(static_cast<int>(one.special));
        LevelLogic& logic = Board({"..", "GB"});
        PutSpecial(0, 0, one.special);
        PutBiscuit(0, 1);
        std::set<std::pair<int, int>> partners;
        for (const BotSwap& move : SpecialMoves(*logic.levelConfig))
            if (!move.tap) partners.emplace(move.row2, move.col2);
        EXPECT_EQ(partners, one.partners);
        GetWorld().Destroy(logic.GetNode());
        app_.Frames(1);
        TileMgr::Destroy();
    }
}

}  // namespace
}  // namespace vr::test
