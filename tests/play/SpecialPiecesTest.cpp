// The special pieces as the board takes them from its pools: each kind's template, its look while it waits, that it
// fires once however often it is reached, and how it leaves its cell.
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "core/ObserverMgr.h"
#include "play/PlayBoard.h"
#include "play/specials/SpecialColor.h"
#include "play/specials/SpecialPlane.h"
#include "play/specials/SpecialSprite.h"
#include "play/specials/SuperSpecialColor.h"

namespace vr {
namespace {

// Adds two tools to the board fixture: placing a special straight from its pool, with no match to
// make it, and counting how often an event is heard.
class SpecialPiecesTest : public test::PlayBoardTest {
protected:
    // Takes a node from the pool of the given type, tells the special its cell, then enters it in
    // that cell, so both sides agree on where it stands. A missing pool, node or component is
    // recorded as a failure and gives null; since that doesn't end the test, callers assert the
    // result before using it.
    SpecialSprite* PutSpecial(int row, int col, SpecialElementType type) {
        const int index = TileU::GetIndex(row, col);
        ObjectPool* pool = pools_->GetSpecialSpritePool(type);
        Node* node = pool ? pool->ApplyObject(true) : nullptr;
        auto* special = node ? node->Get<SpecialSprite>() : nullptr;
        EXPECT_NE(special, nullptr) << EnumName(type);
        if (!special) return nullptr;
        special->Init(index);
        logic_->SetElementSprite(index, special);
        return special;
    }

    // Derives from Object so it can be registered as an observer. It lives on the test's stack, so
    // the test takes it off again with the same object and method pair before it goes out of
    // scope.
    struct RewardCounter : Object {
        int heard = 0;
        void Heard(const EventArgs&) { ++heard; }
    };
};

TEST_F(SpecialPiecesTest, EachKindComesFromItsTemplateWaitingAnimated) {
    struct Case {
        SpecialElementType type;
        const ComponentKind& kind;
    };
    // The order matters: a case's place in the list is the column it is put in, and the direction
    // checks at the end read columns 0 and 1 as the row and the column rocket.
    const Case cases[] = {
        {SpecialElementType::SpecialRow, SpecialRowCol::StaticKind()},
        {SpecialElementType::SpecialCol, SpecialRowCol::StaticKind()},
        {SpecialElementType::SpecialBomb, SpecialBomb::StaticKind()},
        {SpecialElementType::SpecialPlane, SpecialPlane::StaticKind()},
        {SpecialElementType::SpecialColor, SpecialColor::StaticKind()},
    };
    Board({"....."});
    for (int col = 0; col < 5; ++col) {
        const Case& c = cases[col];
        SpecialSprite* special = PutSpecial(0, col, c.type);
        ASSERT_NE(special, nullptr);
        EXPECT_TRUE(special->Kind().IsA(c.kind)) << EnumName(c.type);
        EXPECT_EQ(special->specialType, c.type);
        EXPECT_FALSE(special->IsActived);
        ASSERT_NE(special->boneAnimation.Get(), nullptr) << EnumName(c.type);
        // The idle clip is looked up by name, so a template with an animation but without that
        // clip fails here too.
        EXPECT_TRUE(special->boneAnimation->HasClip(SpecialSprite::kIdle));
        // Where the kind has a still picture beside its animated one, the still one gives way.
        if (special->spriteRenderer.Get() != special->boneRenderer.Get()) {
            EXPECT_FALSE(special->spriteRenderer->GetNode().ActiveInHierarchy()) << EnumName(c.type);
        }
    }
    // Both rockets share one kind, so the kind check above can't tell them apart; the direction is
    // what sets the one in column 0 from the one in column 1.
    const auto* row = static_cast<SpecialRowCol*>(TileMgr::GetElementSprite(0, 0));
    const auto* col = static_cast<SpecialRowCol*>(TileMgr::GetElementSprite(0, 1));
    EXPECT_EQ(row->direction, SpecialRowColDirection::Horizontal);
    EXPECT_EQ(col->direction, SpecialRowColDirection::Vertical);
}

TEST_F(SpecialPiecesTest, ASpecialReachedTwiceInOneChainFiresOnceAndAPooledOneFiresAgain) {
    Board({"..."});
    effects_->SetSpecialParticlePool("Total/SpecialBombExplode_B");
    // The pools may need some frames to fill. The loop stops as soon as they report ready and
    // gives up after ten frames without failing by itself.
    for (int frame = 0; frame < 10 && !effects_->IsAllPoolInited(); ++frame) app_.Frames(1);
    SpecialSprite* bomb = PutSpecial(0, 1, SpecialElementType::SpecialBomb);
    ASSERT_NE(bomb, nullptr);
    // Marks the bomb as a bonus special, whose firing sends the event the counter listens to.
    // Counting that event shows how often the bomb really fired, which IsActived alone couldn't,
    // as it is true after one shot or two.
    bomb->isFinishRewardElement = true;
    RewardCounter counter;
    ObserverMgr::Add_WithArray("LevelRewardCoin", &counter, &RewardCounter::Heard);
    bomb->ActiveSpecial(false, false);
    // Stands for a second blast reaching the bomb within the same chain. Its last argument differs
    // from the first call's, and the count must still stay at 1.
    bomb->ActiveSpecial(false, true);
    EXPECT_TRUE(bomb->IsActived);
    EXPECT_EQ(counter.heard, 1) << "a bonus special tells the level once, when it fires";
    // Back in the pool and taken again, it may fire again.
    bomb->GetNode().SetActive(false);
    // Switching the node off and on does what a trip through the pool does to it. The fired mark
    // has to be gone afterwards, or a reused bomb would refuse to fire.
    bomb->GetNode().SetActive(true);
    EXPECT_FALSE(bomb->IsActived);
    ObserverMgr::Remove_WithArray("LevelRewardCoin", &counter, &RewardCounter::Heard);
}

TEST_F(SpecialPiecesTest, ASpecialLeavingForItsComboEmptiesItsCellAndAPlaneHoldsTheRefill) {
    Board({"RGB"});
    SpecialSprite* plane = PutSpecial(0, 0, SpecialElementType::SpecialPlane);
    SpecialSprite* rocket = PutSpecial(0, 2, SpecialElementType::SpecialRow);
    ASSERT_TRUE(plane && rocket);
    // A level time other than zero makes the hold readable: the plane's cell must get 3.0 plus the
    // plane's delay, while the rocket's cell keeps 0. At time 0 a hold that left out the level
    // time would pass unnoticed.
    logic_->passTime = 3.0f;
    plane->SetExitMap();
    rocket->SetExitMap();
    EXPECT_EQ(TileMgr::GetElementSprite(0, 0), nullptr);
    EXPECT_EQ(TileMgr::GetElementSprite(0, 2), nullptr);
    EXPECT_FLOAT_EQ(TileMgr::GetTile(TileU::GetIndex(0, 0))->recordDropTime, 3.0f + SpecialPlane::kRemoveDeleyDropTime);
    EXPECT_FLOAT_EQ(TileMgr::GetTile(TileU::GetIndex(0, 2))->recordDropTime, 0.0f) << "a rocket holds nothing";
}

TEST_F(SpecialPiecesTest, AColourBallsBurstsSkipPiecesThatAreGone) {
    Board({"RG."});
    // The level warms the bursts with its pools.
    effects_->SetSpecialParticlePool("Total/SpecialColorTargetRed");
    for (int frame = 0; frame < 10 && !effects_->IsAllPoolInited(); ++frame) app_.Frames(1);
    auto* ball = static_cast<SpecialColor*>(PutSpecial(0, 2, SpecialElementType::SpecialColor));
    ASSERT_NE(ball, nullptr);
    ElementSprite* red = TileMgr::GetElementSprite(0, 0);
    ElementSprite* green = TileMgr::GetElementSprite(0, 1);
    // Each entry remembers the life of its piece and not just its address, so the ball can tell
    // later that a piece is gone.
    ball->lightTile = {ElementLife<>(red), ElementLife<>(green)};
    GetWorld().Destroy(green->GetNode());
    // One frame lets the destruction be carried out before the bursts are played, so the green
    // entry now refers to a piece that no longer exists.
    app_.Frames(1);
    ball->PlayLightBomb();
    // Both lists must end empty, the entry of the destroyed piece included, or the ball would
    // carry old targets along.
    ball->CancelLight(false);
    EXPECT_TRUE(ball->lightTile.empty());
    EXPECT_TRUE(ball->targetLights.empty());
}

TEST_F(SpecialPiecesTest, ALineReachesNoPieceThatLeftBeforeItLandedAndCameBackElsewhere) {
    Board({"RG.", "...", "..."});
    effects_->SetSpecialParticlePool("Total/SpecialColorTargetLightning");
    for (int frame = 0; frame < 10 && !effects_->IsAllPoolInited(); ++frame) app_.Frames(1);
    auto* ball = static_cast<SpecialColor*>(PutSpecial(0, 2, SpecialElementType::SpecialColor));
    ASSERT_NE(ball, nullptr);
    ElementSprite* red = TileMgr::GetElementSprite(0, 0);
    bool completed = false;
    // Starts the line towards the red in the top left cell. The callback belongs to the line and
    // not to the piece: it must run even when the piece has left meanwhile, or whoever waits for
    // the line would wait for ever.
    ball->ShowLine(red, false, [&completed] { completed = true; });
    // Before the line lands, another hit takes the red and its pool gives it out again two rows down.
    red->Destroyed();
    ElementSprite* again = Put(2, 0, 'R');
    // The test needs the very same object. With another one, a ball that compared only addresses
    // would pass, and the check for the piece's life would not be put to the test.
    ASSERT_EQ(again, red) << "the pool gives the same object back";
    app_.Seconds(0.5);
    EXPECT_TRUE(completed);
    // Compared exactly, without a tolerance, so the smallest offset left by a shake shows. Only x
    // and y count; depth is left out.
    EXPECT_EQ(glm::vec2(again->GetNode().LocalPosition()), glm::vec2(MapU::GetTilePosition_Local(again->tileIndex)))
        << "no shake";
    EXPECT_FLOAT_EQ(again->GetNode().LocalScale().x, 1.0f) << "no pulse";
    ball->CancelLight(false);
    EXPECT_TRUE(ball->lightTile.empty());
}

}  // namespace
}  // namespace vr
