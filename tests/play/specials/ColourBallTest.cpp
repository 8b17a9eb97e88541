// The colour balls: a ball taking every free piece of one colour line by line, pieces that arrive meanwhile, the quiet
// period before the burst, the claimed colours, and the two-colour ball's second colour.
#include "app/GameMgr.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "debug/DebugMgr.h"
#include "elements/ComboHolds.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "play/MapDestroyU.h"
#include "play/PlayBoard.h"
#include "play/SuperColorData.h"
#include "play/specials/ColorBombline.h"
#include "play/specials/Combo.h"
#include "play/specials/ComboDetector.h"
#include "play/specials/SpecialColor.h"
#include "play/specials/SuperSpecialColor.h"

#include <glm/geometric.hpp>

namespace vr::test {
namespace {

// Fixture for the ball tests: a small board from letter rows, a ball placed on it, then lines and
// letters counted. The derived pair fixture builds on the same helpers, so a change of timing in
// Board or PutBall reaches both groups of tests.
class ColourBallTest : public PlayBoardTest {
protected:
    // Hides the base fixture's Board and calls it first, because the effect pools are set up on
    // top of a level that already exists. Three frames then run before a test gets the board.
    LevelLogic& Board(const std::vector<std::string_view>& rows) {
        LevelLogic& logic = PlayBoardTest::Board(rows);
        for (std::string_view name :
             {"Total/SpecialColorTargetLightning", "Total/SpecialColorTargetRed", "Total/SpecialColorTargetGreen",
              "Total/SpecialColorTargetBlue", "Total/SpecialColorTargetYellow", "Total/SpecialColorTargetPurple",
              "Total/SuperSpecialColorParticle"})
            effects_->SetSpecialParticlePool(name);
        app_.Frames(3);
        return logic;
    }
    // The ball of the level's kind: a two-colour ball while the feature is on.
    SpecialColor* PutBall(int row, int col) {
        // The kind asked for is SpecialColor, which is what makes the unchecked cast to
        // SpecialColor below valid. The kind of ball behind it depends on the pool, so tests of
        // the two-colour ball set the state and the pool before calling this.
        ElementSprite* piece = logic_->CreateSpecialElementSprite(SpecialElementType::SpecialColor,
                                                                  TileU::GetIndex(row, col), false, true, false, false);
        app_.Frames(1);
        return static_cast<SpecialColor*>(piece);
    }
    // The lines of light standing now.
    std::vector<ColorBombline*> Lines(SpecialColor& ball) const {
        // The search starts at the ball's parent because the lines are not children of the ball.
        // Lines of a second ball under the same parent would be counted too, so the tests that
        // count lines keep a single ball on the board.
        return ball.GetNode().Parent()->GetAllInChildren<ColorBombline>(false);
    }
    // Counts one letter over a Picture() snapshot. A piece that is claimed or locked but still
    // drawn counts as present, so a count of 0 means the pieces have really gone from the picture.
    static int Count(const std::vector<std::string>& picture, char letter) {
        int n = 0;
        for (const auto& row : picture) n += static_cast<int>(std::ranges::count(row, letter));
        return n;
    }
};

// Calls ShowLine directly, without a combo, so nothing but the geometry is tested. The three
// targets lie up-left, down-right and up-right of the ball, which covers different angles and
// lengths.
TEST_F(ColourBallTest, ALineStartsAtTheBallAndEndsOnItsTarget) {
    Board({"RGBGB", "GBGBY", "BGRGB"});
    SpecialColor* ball = PutBall(1, 1);
    for (auto [row, col] : {std::pair{0, 0}, std::pair{2, 2}, std::pair{1, 4}}) {
        ElementSprite* target = At(row, col);
        // Lines from earlier rounds are still standing, as a round lasts three frames and a line
        // about a second. The check is therefore for one more than before, and the newest line is
        // taken from the end of the list.
        const size_t before = Lines(*ball).size();
        ball->ShowLine(target, false, {});
        app_.Frames(3);  // as the line plays
        std::vector<ColorBombline*> lines = Lines(*ball);
        ASSERT_EQ(lines.size(), before + 1);
        ColorBombline* line = lines.back();
        Node* beam = line->GetNode().FindDeep("Beam");
        auto* art = beam ? beam->Get<SpriteRenderer>() : nullptr;
        ASSERT_NE(art, nullptr);
        // The beam's art, as drawn, from end to end along its length.
        const glm::mat4 world = beam->WorldMatrix();
        // The beam is measured in its own space and carried to the world by its matrix, so
        // rotation and stretch are included. With a drawn width of 2 the ends are x = -1, which
        // must fall on the ball, and x = 1, which must fall on the target.
        const float half = art->DrawnSize().x / 2;
        const glm::vec3 start = world * glm::vec4(-half, 0, 0, 1);
        const glm::vec3 end = world * glm::vec4(half, 0, 0, 1);
        // Depth is dropped before comparing, since the beam may be drawn at another z than the
        // pieces.
        EXPECT_LT(glm::distance(glm::vec2(start), glm::vec2(ball->GetNode().WorldPosition())), 0.02f) << row << col;
        EXPECT_LT(glm::distance(glm::vec2(end), glm::vec2(target->GetNode().WorldPosition())), 0.02f) << row << col;
    }
    app_.Seconds(1.3);
    EXPECT_TRUE(Lines(*ball).empty()) << "the lines remove themselves";
}

// Values 1 to 5 give the clip of the same number. The samples outside that range, 0, 10 and 14,
// share clip "3", which is also the clip of value 3.
TEST_F(ColourBallTest, EveryPlainPieceTakesItsOwnLineAndOthersTheBlue) {
    struct Case {
        int flex;
        std::string_view clip;
    };
    for (const Case& c : {Case{1, "1"}, Case{2, "2"}, Case{3, "3"}, Case{4, "4"}, Case{5, "5"}, Case{10, "3"},
                          Case{14, "3"}, Case{0, "3"}})
        EXPECT_EQ(ColorBombline::TriggerOf(static_cast<FlexElementType>(c.flex)), c.clip) << c.flex;
}

// Runs the whole timetable of a ball swapped with a red: claim, lines, a late arrival, the quiet
// period, release and burst. The steps share one running clock, so changing one wait shifts the
// checks after it.
TEST_F(ColourBallTest, ABallSwappedWithRedDrawsAtItsPaceTakesLateRedsAndBurstsAfterTheQuiet) {
    Board({"RGBRG", "G..GB", "BGRGB", "GBGRG"});
    SpecialColor* ball = PutBall(1, 1);
    ElementSprite* red = At(0, 0);
    auto combo = std::make_shared<ColorAndJewelCombo>();
    combo->elementSpriteA = Ref<ElementSprite>(*ball);
    combo->elementSpriteB = Ref<ElementSprite>(*red);
    // The counter is static and shared by all combos, so the test compares it with its value
    // beforehand instead of with 0.
    const int running = GameMgr::totalActivatingComboCount();
    // The combo is built by hand, so the test makes both calls itself, preparation first and
    // activation second, with the cell of the swapped red.
    combo->PreActiveSpecial(false, red->tileIndex);
    combo->ActiveSpecial(false, red->tileIndex);
    EXPECT_EQ(combo->matchType, 1);
    ASSERT_EQ(SpecialColor::matchTypes().size(), 1u) << "red is claimed";
    EXPECT_EQ(static_cast<int>(SpecialColor::matchTypes()[0]), 1);

    // The swapped piece's line at once, then one 0.07 s apart (five frames) for each of the three other reds.
    EXPECT_EQ(Lines(*ball).size(), 1u);
    // At 60 frames a second 0.07 s is 4.2 frames, so a line comes on the fifth. Lines are due at
    // frames 5, 10 and 15: after 14 frames there are 1 + 2 = 3, and one frame later the fourth.
    app_.Frames(5 * 3 - 1);
    EXPECT_EQ(Lines(*ball).size(), 3u);
    app_.Frames(1);
    EXPECT_EQ(Lines(*ball).size(), 4u);
    for (auto [r, c] : {std::pair{0, 0}, std::pair{0, 3}, std::pair{2, 2}, std::pair{3, 3}})
        EXPECT_TRUE(At(r, c)->LockedByColorBall()) << r << c;

    // A red that lands while the ball draws is taken in a later pass and holds the colour open.
    app_.Seconds(0.3);
    // The fourth line came at about 0.25 s and it is now about 0.55 s, so the 0.5 s of quiet has
    // not run out and the ball still takes newcomers. The cell is the second gap in row 1, left
    // empty for this piece.
    ElementSprite* late = Put(1, 2, 'R');
    app_.Seconds(0.1);
    EXPECT_TRUE(late->LockedByColorBall()) << "the late red is taken";
    EXPECT_EQ(Lines(*ball).size(), 5u);

    // Released 0.5 s after the last line, burst 0.23 s after that.
    app_.Seconds(0.45);
    // About 1.1 s have passed. Without the late red the colour would have been released at about
    // 0.25 + 0.5 = 0.75 s, so a claim still standing here shows that the fifth line started the
    // quiet period afresh.
    EXPECT_EQ(SpecialColor::matchTypes().size(), 1u) << "still quiet-waiting";
    app_.Seconds(0.1);
    EXPECT_TRUE(SpecialColor::matchTypes().empty()) << "red is released once the ball is done with it";
    EXPECT_EQ(Count(Picture(), 'R'), 5) << "not yet burst";
    // Releasing the colour and ending the combo are separate steps: another ball may choose red
    // from here on, while this combo stays counted until its burst.
    EXPECT_EQ(GameMgr::totalActivatingComboCount(), running + 1);
    app_.Seconds(0.25);
    EXPECT_EQ(GameMgr::totalActivatingComboCount(), running) << "the combo closed";
    app_.Seconds(1);
    EXPECT_EQ(Count(Picture(), 'R'), 0);
    // The board starts with nine greens and five blues, hence 14.
    EXPECT_EQ(Count(Picture(), 'G') + Count(Picture(), 'B'), 14) << "no other colour is touched";
    EXPECT_EQ(At(1, 1), nullptr) << "the ball has left";
    // The ball's object is still there after it has left the board, but its node is switched off,
    // so the pointer can be asked.
    EXPECT_FALSE(ball->GetNode().ActiveInHierarchy());
}

// The red swapped with the ball was already another blast's, so the ball holds no hit on it. That blast takes it, and
// the same object comes back from its pool as a red that falls in while the ball draws: the ball takes the newcomer
// like any late red and clears it, leaving no piece held for ever.
TEST_F(ColourBallTest, ASwappedPieceTakenMeanwhileAndBackAsANewRedIsClearedLikeAnyLateRed) {
    Board({"RGBRG", "G..GB", "BGRGB", "GBGRG"});
    SpecialColor* ball = PutBall(1, 1);
    ElementSprite* red = At(0, 0);
    // Reserves the red's hit before the combo starts. The ball's own reservation on it then fails,
    // which the flag checked after activation confirms.
    ASSERT_TRUE(red->PreSubHp(red->tileIndex, false)) << "another blast has it";
    auto combo = std::make_shared<ColorAndJewelCombo>();
    combo->elementSpriteA = Ref<ElementSprite>(*ball);
    combo->elementSpriteB = Ref<ElementSprite>(*red);
    combo->PreActiveSpecial(false, red->tileIndex);
    combo->ActiveSpecial(false, red->tileIndex);
    EXPECT_FALSE(combo->isFiveColorElementSubHpSuccess);

    // Plays the other blast's part by hand: one lock is given back and the blow lands. The red
    // then goes back to its pool while the ball is still drawing.
    red->LockCount(red->LockCount() - 1);
    red->BeAttacked(red->tileIndex, 0, true, false);
    // The limit of 30 frames keeps the test from hanging if the red never leaves. It also ends at
    // 0.5 s, before the ball's quiet period runs out at about 0.75 s, so the newcomer still falls
    // in while the ball is taking reds.
    for (int frame = 0; frame < 30 && red->GetNode().ActiveSelf(); ++frame) app_.Frames(1);
    ElementSprite* newcomer = Put(1, 2, 'R');
    // The test depends on getting the same object back: to a plain pointer comparison old and new
    // red look alike, and just this case could leave a lock behind. With another object the rest
    // would prove nothing, so it stops here.
    ASSERT_EQ(newcomer, red) << "the same object, in its next life";
    app_.Seconds(3);
    EXPECT_EQ(newcomer->LockCount(), 0);
    EXPECT_EQ(Count(Picture(), 'R'), 0) << "every red cleared, the newcomer too";
}

TEST_F(ColourBallTest, APieceWhoseIceTookTheBallsHitStopsShakingOnItsCell) {
    Board({"RGBRG", "GBGBY", "BGYGB"});
    // The ice has to be on the cell before the ball fires, so that it takes the hit meant for the
    // red beneath. The red is then shaken but not destroyed, and has to come to rest by itself.
    Ice(0, 3);
    ElementSprite* iced = At(0, 3);
    SpecialColor* ball = PutBall(1, 1);
    auto combo = std::make_shared<ColorAndJewelCombo>();
    combo->elementSpriteA = Ref<ElementSprite>(*ball);
    combo->elementSpriteB = Ref<ElementSprite>(*At(0, 0));
    combo->PreActiveSpecial(false, At(0, 0)->tileIndex);
    combo->ActiveSpecial(false, At(0, 0)->tileIndex);
    app_.Seconds(3);
    ASSERT_EQ(At(0, 3), iced) << "the ice took the hit";
    EXPECT_EQ(TileMgr::GetSurround(iced->tileIndex), nullptr);
    const glm::vec3 home = MapU::GetTilePosition_Local(iced->tileIndex);
    // Position and scale are both checked, as a shake cut short could leave the piece off its cell
    // or at the wrong size.
    EXPECT_LT(glm::distance(iced->GetNode().LocalPosition(), home), 1e-4f) << "drawn on its cell";
    EXPECT_FLOAT_EQ(iced->GetNode().LocalScale().x, 1.0f) << "at its own size";
}

// A piece a blast's ring has nudged, still on its way back when the ball's light reaches it, trembles about its cell:
// the tremble ends where it began, and began off the cell, so a chained piece (which the hit leaves standing) stayed
// drawn a little beside its cell.
TEST_F(ColourBallTest, APieceStillNudgedWhenTheLightComesTremblesAboutItsCell) {
    Board({"RGBGB", "GBGBY", "BGRGB"});
    SpecialColor* ball = PutBall(1, 1);
    ElementSprite* target = At(0, 3);
    Node& node = target->GetNode();
    const glm::vec3 home = MapU::GetTilePosition_Local(target->tileIndex);
    node.SetLocalPosition(home + glm::vec3(-0.1f, 0, 0));
    // The way home lasts two line delays, so it is still running after one, when the light is due.
    // The piece is then somewhere between 0.1 left of its cell and the cell itself.
    Tweens::Of(GetWorld())->LocalMove(&node, home, 2 * SpecialColor::kLineDelay);
    ball->ShowLine(target, false, {});
    // The whole shake plus a second to spare. No combo is running, so no hit removes the target
    // and its resting place can be read.
    app_.Seconds(SpecialColor::kShakeSeconds + 1);
    EXPECT_LT(glm::distance(node.LocalPosition(), home), 1e-4f) << "drawn on its cell";
}

// The board holds no jewels, so there is no colour to choose. The ball has to give up after its
// waits and close its combo, or the running count would stay raised.
TEST_F(ColourBallTest, ABallWithNoColourWaitsFiveTimesThenLeavesWithoutALine) {
    Board({"...", "...", "..."});
    SpecialColor* ball = PutBall(1, 1);
    const int running = GameMgr::totalActivatingComboCount();
    ball->ActiveSpecial(false, false);
    // Five waits in 1 s are 0.2 s apiece, so at 0.95 s the last is still running. The next check
    // comes at 1.3 s, after the combo's end at 1 + 0.15 + 0.08 = 1.23 s.
    app_.Seconds(0.95);
    EXPECT_EQ(GameMgr::totalActivatingComboCount(), running + 1) << "still waiting for a colour";
    // Five waits (1 s), then 0.15 s and 0.08 s, and the ball's parting animation.
    app_.Seconds(0.35);
    EXPECT_EQ(GameMgr::totalActivatingComboCount(), running);
    app_.Seconds(0.5);
    EXPECT_TRUE(Lines(*ball).empty());
    EXPECT_EQ(At(1, 1), nullptr);
    EXPECT_TRUE(SpecialColor::matchTypes().empty());
}

TEST_F(ColourBallTest, AColourAnotherBallHoldsIsNotChosenAndItsClaimStays) {
    Board({"RRGB", "GB.R", "RGBG"});
    // Stands in for another ball's claim. The list is static and shared by the balls, which is how
    // one learns what another has taken.
    SpecialColor::matchTypes().push_back(FlexElementType::Jewel_Red);
    SpecialColor* ball = PutBall(1, 2);
    auto combo = std::make_shared<ColorAndJewelCombo>();
    combo->elementSpriteA = Ref<ElementSprite>(*ball);
    // There is no second piece and the cell is -1, so the combo has no swapped colour to follow
    // and must choose one from the board.
    combo->ActiveSpecial(false, -1);
    EXPECT_EQ(combo->matchType, 2) << "green: as many as blue, and met first";
    app_.Seconds(2);
    EXPECT_EQ(Count(Picture(), 'G'), 0);
    EXPECT_EQ(Count(Picture(), 'R'), 4);
    ASSERT_EQ(SpecialColor::matchTypes().size(), 1u) << "the other ball's claim is left alone";
    // The claim was put in by hand and no ball will release it. Left in the static list, it would
    // keep later balls in the same process from choosing red.
    SpecialColor::matchTypes().clear();
}

TEST_F(ColourBallTest, TheTwoColourBallClearsASecondColourNeverItsFirst) {
    // Set before the pool is prepared again below, as this state decides which kind of ball the
    // pool supplies. The kind check after PutBall makes sure the test is not run on an ordinary
    // ball.
    SuperColorData::Instance().SuperColorState = 2;
    Board({"RRGBY", "GB.RG", "RGBGR"});
    pools_->SetSpecialPrefabsPool(static_cast<int32_t>(SpecialElementType::SpecialColor));
    ASSERT_TRUE(app_.FramesUntil([this] { return pools_->IsAllPoolInited(); }));
    SpecialColor* ball = PutBall(1, 2);
    ASSERT_TRUE(ball->Kind().IsA(SuperSpecialColor::StaticKind()));
    const int running = GameMgr::totalActivatingComboCount();
    ball->ActiveSpecial(false, false);
    // Red (five) first; then green, the most frequent colour left (four, against three blues).
    app_.Seconds(0.06 * 5 + 0.1);
    EXPECT_EQ(static_cast<int>(SpecialColor::matchTypes().at(0)), 1);
    app_.Seconds(0.3 + 0.1);
    // One claim, not two: the first colour has been given back by the time the second is being
    // drawn.
    ASSERT_EQ(SpecialColor::matchTypes().size(), 1u);
    EXPECT_EQ(static_cast<int>(SpecialColor::matchTypes()[0]), 2) << "green, and red released";
    app_.Seconds(3);
    EXPECT_EQ(GameMgr::totalActivatingComboCount(), running);
    EXPECT_TRUE(SpecialColor::matchTypes().empty());
    const auto picture = Picture();
    EXPECT_EQ(Count(picture, 'R'), 0);
    EXPECT_EQ(Count(picture, 'G'), 0);
    // All three blues and the single yellow remain, so the ball stopped after two colours.
    EXPECT_EQ(Count(picture, 'B'), 3);
    EXPECT_EQ(Count(picture, 'Y'), 1);
    // The state belongs to a singleton and outlasts this test's body, so it is put back for the
    // tests that expect an ordinary ball.
    SuperColorData::Instance().SuperColorState = 0;
}

// --- A colour ball with another special -----------------------------------------------------------------------------

class ColourBallPairTest : public ColourBallTest {
protected:
    // Adds the effects of rockets and bombs to those of the ball, since the pairs below turn
    // jewels into these specials and set them off.
    LevelLogic& Board(const std::vector<std::string_view>& rows) {
        LevelLogic& logic = ColourBallTest::Board(rows);
        for (std::string_view name :
             {"Total/SpecialRowColSpreadEffect", "Total/SpecialRowColStripeEffect", "Total/SpecialRowColStripe2Effect",
              "Total/SpecialRowColHitEffect", "Total/SpecialBombExplode_B"})
            effects_->SetSpecialParticlePool(name);
        effects_->SetFlexParticlePool(FlexElementType::Cookie1);
        app_.Frames(3);
        return logic;
    }
    SpecialSprite* PutSpecial(int row, int col, SpecialElementType type) {
        ElementSprite* piece =
            logic_->CreateSpecialElementSprite(type, TileU::GetIndex(row, col), false, true, false, false);
        app_.Frames(1);
        return static_cast<SpecialSprite*>(piece);
    }
    // The pair as a swap leaves it: the dragged piece on the target's cell, fired there.
    std::shared_ptr<Combo> Swap(ElementSprite* dragged, ElementSprite* target) {
        // The order of the arguments matters: the dragged piece comes first, and the combo fires
        // on the cell of the second. Swap(rocket, ball) therefore acts on the ball's cell.
        std::shared_ptr<Combo> combo = ComboDetector::GetCombo(dragged, target);
        EXPECT_NE(combo, nullptr);
        // A failed EXPECT does not end the test, so a missing combo is skipped here instead of
        // being called through null.
        if (combo) combo->ActiveSpecial(false, target->tileIndex);
        return combo;
    }
    // The specials of the kind standing on the board, not hidden.
    static int CountOf(SpecialElementType type) {
        // Scans a fixed 9 by 9 area, larger than the boards used here. Where there is no piece the
        // cast gives null and the cell is passed over, as it is for plain jewels.
        int n = 0;
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c) {
                const auto* special = dynamic_cast<const SpecialSprite*>(At(r, c));
                if (special && special->specialType == type && special->GetNode().ActiveInHierarchy()) ++n;
            }
        return n;
    }
};

TEST_F(ColourBallPairTest, ABallWithABombTurnsTheColourIntoBombsThatBlastEachCellOnce) {
    Board({"RGR.R", "GB.BR", "BRGRB", "GBRBG", "RGBGR"});
    SpecialColor* ball = PutBall(1, 2);
    SpecialSprite* bomb = PutSpecial(0, 3, SpecialElementType::SpecialBomb);
    const int running = GameMgr::totalActivatingComboCount();
    std::shared_ptr<Combo> combo = Swap(ball, bomb);
    EXPECT_EQ(CountOf(SpecialElementType::SpecialBomb), 1) << "the first bomb, on the cell dragged onto";
    EXPECT_EQ(static_cast<int>(SpecialColor::matchTypes().at(0)), 1) << "red, the commonest colour";
    // Nine lines, 0.07 s apart; each piece turns 0.15 s after its line.
    app_.Seconds(1);
    // The nine reds plus the first bomb make ten. At five frames a line the last comes at 0.75 s
    // and its piece turns at about 0.9 s, just inside this second.
    EXPECT_EQ(CountOf(SpecialElementType::SpecialBomb), 10);
    EXPECT_EQ(Count(Picture(), 'R'), 0);
    EXPECT_EQ(GameMgr::totalActivatingComboCount(), running + 1);
    // Compared with the mode instead of with true, because holds are recorded in developer mode
    // alone; the check thus fits either mode.
    EXPECT_EQ(ComboHolds::IsHeld(*ball), DebugMgr::IsDevMode()) << "the watchdog knows the ball is its combo's";
    app_.Seconds(3);
    EXPECT_FALSE(ComboHolds::IsHeld(*ball));
    EXPECT_TRUE(SpecialColor::matchTypes().empty());
    EXPECT_EQ(CountOf(SpecialElementType::SpecialBomb), 0) << "every bomb went off";
    EXPECT_EQ(GameMgr::totalActivatingComboCount(), running);
    EXPECT_FALSE(ball->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(bomb->GetNode().ActiveInHierarchy());
}

TEST_F(ColourBallPairTest, ABallWithARocketKeepsItsKindFirstAndFiresEveryRocketItMakes) {
    Board({"RGRGR", "GB..R", "BRGRB", "GBRBG", "RGBGR"});
    SpecialColor* ball = PutBall(1, 2);
    SpecialSprite* rocket = PutSpecial(1, 3, SpecialElementType::SpecialCol);
    const int running = GameMgr::totalActivatingComboCount();
    Swap(rocket, ball);
    ElementSprite* first = At(1, 2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(static_cast<SpecialSprite*>(first)->specialType, SpecialElementType::SpecialCol)
        << "the swapped rocket's kind, on the cell dragged onto";
    app_.Seconds(1);
    // Rows and columns are added together because the rockets made from jewels may point either
    // way; the first one's direction is checked separately above. Nine reds and that first rocket
    // give ten.
    EXPECT_EQ(CountOf(SpecialElementType::SpecialRow) + CountOf(SpecialElementType::SpecialCol), 10);
    EXPECT_EQ(Count(Picture(), 'R'), 0);
    app_.Seconds(3);
    EXPECT_EQ(CountOf(SpecialElementType::SpecialRow) + CountOf(SpecialElementType::SpecialCol), 0);
    EXPECT_EQ(GameMgr::totalActivatingComboCount(), running);
    EXPECT_TRUE(SpecialColor::matchTypes().empty());
}

TEST_F(ColourBallPairTest, APieceLeftOnAConvertedCellAndTakenMeanwhileIsNotHitInItsNextLife) {
    Board({"R....", ".....", "....."});
    Ice(0, 0);
    SpecialColor* ball = PutBall(1, 2);
    SpecialSprite* rocket = PutSpecial(1, 3, SpecialElementType::SpecialCol);
    Swap(rocket, ball);
    // The line comes after about 0.08 s and the piece would turn 0.15 s later, so by 0.3 s the ice
    // has taken the hit. The red is still there and still locked by the combo.
    app_.Seconds(0.3);
    ElementSprite* red = At(0, 0);
    ASSERT_NE(red, nullptr) << "the ice took the line's hit and keeps the red";
    ASSERT_GE(red->LockCount(), 1);
    // Another hit breaks the ice and takes the red; the red's pool gives it out again into the same cell.
    MapDestroyU::DestroySurround(TileU::GetIndex(0, 0));
    red->Destroyed();
    ElementSprite* again = Put(0, 0, 'R');
    // The object and the cell are both the same as before, so neither tells the combo that its red
    // has gone. It has to notice that the piece is in a later life, or its final hit would strike
    // the newcomer.
    ASSERT_EQ(again, red) << "the pool gives the same object back";
    const int64_t errors = Log::ErrorCount();
    app_.Seconds(2);
    EXPECT_EQ(Picture(), (std::vector<std::string>{"R....", ".....", "....."}))
        << "the run's rockets went off and the new red was left alone";
    // The new red has its full single hit point: it was neither hit nor merely spared at the last
    // moment.
    EXPECT_EQ(again->ShowHp(), 1);
    EXPECT_TRUE(SpecialColor::matchTypes().empty());
    EXPECT_EQ(Log::ErrorCount(), errors);
}

TEST_F(ColourBallPairTest, TheTwoColourBallConvertsASecondColourToo) {
    SuperColorData::Instance().SuperColorState = 2;
    Board({"RRGBY", "GB..G", "RGBGR"});
    pools_->SetSpecialPrefabsPool(static_cast<int32_t>(SpecialElementType::SpecialColor));
    ASSERT_TRUE(app_.FramesUntil([this] { return pools_->IsAllPoolInited(); }));
    SpecialColor* ball = PutBall(1, 2);
    SpecialSprite* bomb = PutSpecial(1, 3, SpecialElementType::SpecialBomb);
    const int running = GameMgr::totalActivatingComboCount();
    Swap(ball, bomb);
    // Four reds and five greens are converted by now, each losing its letter in the picture when
    // it becomes a bomb.
    app_.Seconds(1.6);
    EXPECT_EQ(Count(Picture(), 'R'), 0);
    EXPECT_EQ(Count(Picture(), 'G'), 0) << "green, the second colour, converted too";
    app_.Seconds(3);
    EXPECT_EQ(CountOf(SpecialElementType::SpecialBomb), 0) << "the bombs and their waves went off";
    EXPECT_EQ(GameMgr::totalActivatingComboCount(), running);
    EXPECT_TRUE(SpecialColor::matchTypes().empty());
    SuperColorData::Instance().SuperColorState = 0;
}

// --- Two colour balls -----------------------------------------------------------------------------------------------

TEST_F(ColourBallPairTest, TheBoardDimsToSevenTenthsAndClearsAgain) {
    Board({"RGB", "GBR"});
    logic_->ShowSpecialBlackMask(true);
    Node* dim = logic_->specialBlackMask.Get();
    ASSERT_NE(dim, nullptr);
    auto* sprite = dim->Get<SpriteRenderer>();
    // The mask starts fully clear and fades in over the next frames, so there is no sudden jump to
    // dark.
    EXPECT_FLOAT_EQ(sprite->color.a, 0.0f);
    app_.Frames(14);
    EXPECT_NEAR(sprite->color.a, 0.7f, 1e-4);
    // Three columns at 1.16 units a cell make 3.48, the least width that hides the board from side
    // to side.
    EXPECT_GE(sprite->DrawnSize().x, 3 * 1.16f - 1e-3f) << "it covers the board";
    logic_->ShowSpecialBlackMask(false);
    // Hiding starts from the present darkness: right after the call it is still 0.7, and it then
    // fades over the same 14 frames.
    EXPECT_NEAR(sprite->color.a, 0.7f, 1e-4);
    app_.Frames(14);
    EXPECT_NEAR(sprite->color.a, 0.0f, 1e-4);
}

TEST_F(ColourBallPairTest, TwoBallsHideWhileTheyFuseThenLeaveAndLiftTheDim) {
    Board({"RGBGR", "GB..B", "BGRGB"});
    effects_->SetSpecialSpinePool("Total/SpecialTwoColorAnimation");
    effects_->SetSpecialParticlePool("Total/DoubleColorExplode");
    app_.Frames(3);
    SpecialColor* one = PutBall(1, 2);
    SpecialColor* two = PutBall(1, 3);
    std::shared_ptr<Combo> combo = ComboDetector::GetCombo(one, two);
    ASSERT_NE(std::dynamic_pointer_cast<TwoColorCombo>(combo), nullptr);
    // Both checks are needed: the two-colour version may also pass as a TwoColorCombo, so the
    // first alone would not tell the pairs apart.
    ASSERT_EQ(std::dynamic_pointer_cast<TwoSuperColorCombo>(combo), nullptr);
    const int running = GameMgr::totalActivatingComboCount();
    // The test raises the dim itself because it fires the combo directly; what is tested is that
    // the combo lifts it.
    logic_->ShowSpecialBlackMask(true);
    combo->ActiveSpecial(false, two->tileIndex);
    EXPECT_FALSE(one->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(two->GetNode().ActiveInHierarchy());
    // Hidden but still locked: the balls keep their cells until the blast, which comes between 0.9
    // s and 1.1 s.
    EXPECT_GE(one->LockCount(), 1);
    app_.Seconds(0.9);
    EXPECT_EQ(GameMgr::totalActivatingComboCount(), running + 1) << "fusing";
    app_.Seconds(0.2);
    EXPECT_EQ(At(1, 2), nullptr) << "the blast, when the fusing ends";
    EXPECT_EQ(At(1, 3), nullptr);
    auto* dim = logic_->specialBlackMask->Get<SpriteRenderer>();
    EXPECT_NEAR(dim->color.a, 0.7f, 1e-4) << "still dim";
    // Brings the clock to 1.7 s. A blast at 1.1 s at the latest, 0.3 s of delay and a fade of 14
    // frames (0.23 s) end by 1.63 s.
    app_.Seconds(0.6);
    EXPECT_NEAR(dim->color.a, 0.0f, 1e-4) << "lifted 0.3 s after the blast";
    EXPECT_EQ(GameMgr::totalActivatingComboCount(), running) << "the combo and its blast are over";
}

TEST_F(ColourBallPairTest, TwoTwoColourBallsHoldEveryRefillUntilTheSecondBlast) {
    SuperColorData::Instance().SuperColorState = 2;
    Board({"RGBGR", "GB..B", "BGRGB"});
    pools_->SetSpecialPrefabsPool(static_cast<int32_t>(SpecialElementType::SpecialColor));
    effects_->SetSpecialSpinePool("Total/SuperSpecialTwoColorAnimation");
    effects_->SetSpecialParticlePool("Total/DoubleColorExplode");
    ASSERT_TRUE(app_.FramesUntil([this] { return pools_->IsAllPoolInited() && effects_->IsAllPoolInited(); }));
    SpecialColor* one = PutBall(1, 2);
    SpecialColor* two = PutBall(1, 3);
    std::shared_ptr<Combo> combo = ComboDetector::GetCombo(one, two);
    ASSERT_NE(std::dynamic_pointer_cast<TwoSuperColorCombo>(combo), nullptr);
    const int running = GameMgr::totalActivatingComboCount();
    // Read just before firing, with no frame in between, so the drop times can be compared with
    // this exact moment.
    const float start = static_cast<float>(GetWorld().Clock().time);
    combo->ActiveSpecial(false, two->tileIndex);
    // Two opposite corners stand for the whole board; neither is next to the balls, so the hold is
    // not limited to their surroundings.
    for (auto [r, c] : {std::pair{0, 0}, std::pair{2, 4}})
        EXPECT_NEAR(TileMgr::GetTile(TileU::GetIndex(r, c))->recordDropTime, start + 1.367f, 1e-3) << r << c;
    // 1.3 s is just short of the 1.367 s hold, so the combo must still be running; at 1.8 s it
    // must be over.
    app_.Seconds(1.3);
    EXPECT_EQ(GameMgr::totalActivatingComboCount(), running + 1);
    app_.Seconds(0.5);
    EXPECT_EQ(GameMgr::totalActivatingComboCount(), running) << "the second blast ends it";
    EXPECT_EQ(At(1, 2), nullptr);
    SuperColorData::Instance().SuperColorState = 0;
}

}  // namespace
}  // namespace vr::test
