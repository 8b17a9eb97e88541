// Count control on a board being played: a group held to a number on the board never has more there, however often
// its cells are broken and refilled, and its count follows the pieces that really stand on the board.
#include "elements/main/Coin.h"
#include "play/PlayBoard.h"

#include <algorithm>

namespace vr::test {
namespace {

// Coins make up a good share of what the entrances drop; the rest of a hundred is jewels.
constexpr std::string_view kCoinChance = R"("entranceChanceConfigList": [{"flexType": 281, "weights": 40}],)";
constexpr std::string_view kCoinsAtMostTwo =
    R"("countControlConfigList": [{"flexType": 281, "subTypeCount": 1, "maxExistCount": 2}],)";
constexpr int kRounds = 30;

class CountControlTest : public PlayBoardTest {
protected:
    // A board of six rows under a row of entrances, built empty: the entrances fill it.
    void Start(std::string extra) {
        std::vector<std::string_view> rows(6, "NNNNNN");
        rows.front() = "EEEEEE";
        LevelScene(BoardLevel(rows, std::move(extra)));
        TileMgr::Init();
        logic_->InitCountControlCounter();
        logic_->InitBaseColorWeights();
        // What a level warms before play: the coins' break.
        effects_->SetFlexParticlePool(FlexElementType::Coin);
        EXPECT_TRUE(app_.FramesUntil([this] { return effects_->IsAllPoolInited(); }));
    }

    int CoinsOnBoard() const {
        int coins = 0;
        for (Tile* tile : TileMgr::TileList()) {
            const ElementSprite* piece = tile ? tile->elementSprite.Get() : nullptr;
            if (piece && !piece->isDestory && piece->Kind().IsA(Coin::StaticKind())) ++coins;
        }
        return coins;
    }

    // Plays frames with the refill running, noting the most coins the board ever held.
    void Play(float seconds, int& most) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            logic_->passTime = static_cast<float>(GetWorld().Clock().time);
            logic_->CheckGenAndMove();
            app_.Frames(1);
            most = std::max(most, CoinsOnBoard());
        }
    }

    // A hit on every piece of the board's lower half, as a blast would land them.
    void BreakLowerHalf() {
        for (int row = 3; row < 6; ++row)
            for (int col = 0; col < 6; ++col) {
                const int cell = TileU::GetIndex(row, col);
                ElementSprite* piece = TileMgr::GetElementSprite(cell);
                if (piece && piece->PreSubHp(cell, false))
                    logic_->ExplodeElementSprite_Core(cell, piece, false, 0, true, false, false);
            }
    }

    // Fills the board, then breaks and refills its lower half again and again; answers the most coins seen.
    int PlayRounds() {
        int most = 0;
        Play(3.0f, most);
        for (int round = 0; round < kRounds; ++round) {
            BreakLowerHalf();
            Play(1.5f, most);
        }
        return most;
    }
};

TEST_F(CountControlTest, ACoinGroupHeldToTwoNeverHasMoreOnTheBoardThroughManyRefills) {
    Start(std::string(kCoinChance) + std::string(kCoinsAtMostTwo));
    const int most = PlayRounds();
    EXPECT_EQ(most, 2) << "the limit is reached, and never passed";
    ASSERT_EQ(logic_->countControlCounterList.size(), 1u);
    const CountControlCounter& counter = logic_->countControlCounterList[0];
    EXPECT_GE(counter.totalGenCount, 10) << "coins were broken and dropped again many times";
    EXPECT_EQ(counter.nowExistCount, CoinsOnBoard()) << "the count is of the coins that stand on the board";
}

// The same board and drops without the group: the entrances soon put more than two coins on it, so the limit above
// is what held them.
TEST_F(CountControlTest, WithoutTheGroupTheSameDropsPutMoreCoinsOnTheBoard) {
    Start(std::string(kCoinChance));
    EXPECT_GT(PlayRounds(), 2);
}

}  // namespace
}  // namespace vr::test
