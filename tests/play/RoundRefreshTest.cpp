// The refresh once per move on a board of real pieces: each telephone flips once for a spent move and not again
// until the next, one under a chain is left alone, and with one move left every telephone rings.
#include "elements/PieceBoard.h"
#include "elements/layers/ChainLock.h"
#include "elements/main/PhoneCall.h"
#include "play/flow/LevelSceneMgr.h"

namespace vr::test {
namespace {

class RoundRefreshTest : public PieceBoardTest {
protected:
    void Refresh() {
        logic_->RoundRefreshLogic();
        app_.Seconds(PhoneCall::kFlipSeconds + 0.1);
    }
};

TEST_F(RoundRefreshTest, EachPhoneFlipsOncePerSpentMoveAndOneUnderAChainNever) {
    Board({"RGBR", "GRBG"}, "\"stepLimit\": 5,");
    LevelSceneMgr::ResetLevelData(logic_->levelConfig);
    app_.Seconds(0.6);  // past the game's first half second, which counts as just after a special fired
    auto& first = PutKind<PhoneCall>(0, 0, FlexElementType::PhoneCall_Open);
    auto& second = PutKind<PhoneCall>(1, 3, FlexElementType::PhoneCall_Open);
    auto& chained = PutKind<PhoneCall>(0, 3, FlexElementType::PhoneCall_Open);
    Node& chainNode = GetWorld().CreateNode("chain");
    chainNode.SetActive(false);
    auto& chain = chainNode.Add<ChainLock>();
    chain.voId = "ChainLock1";
    chainNode.SetActive(true);
    TileMgr::GetTile(chained.tileIndex)->coverSprite = &chain;

    Refresh();
    EXPECT_TRUE(first.isOpening && second.isOpening) << "no move spent yet";
    ++LevelSceneMgr::usedStep();
    Refresh();
    EXPECT_FALSE(first.isOpening);
    EXPECT_FALSE(second.isOpening);
    EXPECT_TRUE(chained.isOpening) << "a phone under a chain is not refreshed";
    Refresh();
    EXPECT_FALSE(first.isOpening) << "one refresh for one move";

    LevelSceneMgr::usedStep() = 4;  // one move left
    Refresh();
    EXPECT_TRUE(first.isOpening);
    EXPECT_TRUE(second.isOpening);
    TileMgr::GetTile(chained.tileIndex)->coverSprite = nullptr;
}

}  // namespace
}  // namespace vr::test
