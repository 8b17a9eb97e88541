// The board's small effects: how the pieces of a merge fly and turn, the new special's pop-in, and the shock wave's
// profile and its gates.
#include "engine/render/SpriteRenderer.h"
#include "play/PlayBoard.h"
#include "play/flow/BombWavesControll.h"
#include "play/flow/EffectMergeAnimU.h"
#include "play/flow/EffectMgr.h"
#include "play/flow/LevelGridHighLight.h"

#include <glm/geometric.hpp>

namespace vr::test {
namespace {

TEST(MergeFlightTest, EachSideOfTheMainPieceHasItsTurnsShiftAndSquash) {
    const float h = 0.58f;
    // The offsets run from the main piece to the flier, with rows counted downwards while y grows
    // upwards. A piece two rows below therefore has dr = 2 and its light shifts up, by +h.
    struct Case {
        int dr, dc;
        float lightTurn, shiftX, shiftY, pieceTurn, squashX;
    };
    // The shift depends on the side and not on the distance: two columns away gives the same h as
    // one. Pieces on opposite sides of the main piece share a turn, as (1, 1) and (-1, -1) do with
    // 45, while their lights differ by 180. The steep offset (2, 1) has a fixed 22.5 and not the
    // true angle of its slope.
    const Case cases[] = {
        {0, -2, -90, h, 0, 0, 1.2f},       {0, 1, 90, -h, 0, 0, 1.2f},
        {-1, 0, -180, 0, -h, 0, 0.8f},     {2, 0, 0, 0, h, 0, 0.8f},
        {1, 1, 45, -h, h, 45, 0.8f},       {-1, 1, 135, -h, -h, -45, 0.8f},
        {-1, -1, 225, h, -h, 45, 0.8f},    {1, -1, -45, h, h, -45, 0.8f},
        {2, 1, 22.5f, -h, h, 22.5f, 0.8f}, {-2, -1, 202.5f, h, -h, 22.5f, 0.8f},
    };
    for (const Case& c : cases) {
        const EffectMergeAnimU::Flight f = EffectMergeAnimU::FlightOf(c.dr, c.dc, h);
        EXPECT_FLOAT_EQ(f.lightTurn, c.lightTurn) << c.dr << "," << c.dc;
        EXPECT_FLOAT_EQ(f.lightShift.x, c.shiftX) << c.dr << "," << c.dc;
        EXPECT_FLOAT_EQ(f.lightShift.y, c.shiftY) << c.dr << "," << c.dc;
        EXPECT_FLOAT_EQ(f.pieceTurn, c.pieceTurn) << c.dr << "," << c.dc;
        EXPECT_FLOAT_EQ(f.squash.x, c.squashX) << c.dr << "," << c.dc;
        // The two squash factors add up to 2, so a piece stretched to 1.2 along one axis is
        // pressed to 0.8 along the other.
        EXPECT_FLOAT_EQ(f.squash.y, 2.0f - c.squashX) << c.dr << "," << c.dc;
    }
}

class BoardEffectsTest : public PlayBoardTest {};

TEST_F(BoardEffectsTest, ANewSpecialPopsInFromTheThirdOfASecondAndSettlesAtItsSize) {
    Board({"RGB"});
    ElementSprite* piece = At(0, 1);
    EffectMergeAnimU::NewEffectElementAnim(piece);
    // Checked before any frame runs: the call itself must hide the piece, or the new special would
    // flash at full size until its animation begins.
    EXPECT_FLOAT_EQ(piece->GetNode().LocalScale().x, 0.0f);
    app_.Seconds(0.28);
    EXPECT_FLOAT_EQ(piece->GetNode().LocalScale().x, 0.0f) << "hidden until 0.3 s";
    // That makes 0.38 s in all, early in the pop, when the piece is already most of its size. The
    // last step brings it to 0.83 s, past the end.
    app_.Seconds(0.1);
    EXPECT_GT(piece->GetNode().LocalScale().x, 0.8f);
    app_.Seconds(0.45);
    EXPECT_NEAR(piece->GetNode().LocalScale().x, 1.0f, 1e-4) << "settled by 0.7833 s";
}

TEST_F(BoardEffectsTest, TheMatchedPiecesFlyIntoTheMainPieceAndShrink) {
    Board({"RRR"});
    ElementSprite* main = At(0, 1);
    ElementSprite* left = At(0, 0);
    const glm::vec3 target = main->GetNode().WorldPosition();
    // The main piece is in the list of fliers as well, as a match's own list may have it. It must
    // be passed over, or it would shrink along with the others.
    EffectMergeAnimU::OtherMaterialElementAnim(main, {Ref<ElementSprite>(*left), Ref<ElementSprite>(*main)},
                                               SpecialElementType::SpecialRow);
    app_.Seconds(0.3);
    EXPECT_LT(glm::distance(left->GetNode().WorldPosition(), target), 1e-3f) << "arrived at 0.2667 s";
    // The flier ends at 0.3 of its size and not at nothing; the effect doesn't take it off the
    // board.
    EXPECT_NEAR(left->GetNode().LocalScale().x, 0.3f, 1e-4);
    EXPECT_NEAR(main->GetNode().LocalScale().x, 1.0f, 1e-4) << "the main piece is not one of the fliers";
}

TEST(RippleProfileTest, TheProfileRunsSmoothlyThroughItsKeysAndRestsAtHalf) {
    struct Case {
        float x, value;
    };
    // The curve rises from 0.5 to its peak of 1 at 0.05, drops to 0.1 at 0.15 and is back near the
    // middle by 0.85. The value 0.55 at 0.1 is halfway between 1 and 0.1. From 0.99 on it stays at
    // 0.5, so the ring fades out with no visible edge.
    for (const Case& c : {Case{0, 0.5f}, Case{0.05f, 1}, Case{0.1f, 0.55f}, Case{0.15f, 0.1f}, Case{0.85f, 0.52f},
                          Case{0.99f, 0.5f}, Case{0.995f, 0.5f}})
        EXPECT_NEAR(BombWaves2::Profile(c.x), c.value, 1e-5) << c.x;
}

TEST_F(BoardEffectsTest, ABlastRipplesWithItsSpeedAndTimeSwappedAndNotOnceTheLevelIsPassed) {
    Board({"RGB"});
    // No wave component yet: a blast shows no ripple and nothing breaks.
    BombWavesControll::Instance().bombWaves = {};
    BombWavesControll::ShowWaves(glm::vec3(0), 0.3f, 0.3f, 1, 2);

    Node& holder = GetWorld().CreateNode("Waves");
    Node& image = GetWorld().CreateNode("Ripple", &holder);
    auto& sprite = image.Add<SpriteRenderer>();
    // Both nodes are switched off before the component is added, so it can't wake until its
    // renderer is set. Switching the holder on then wakes it with everything in place.
    image.SetActive(false);
    holder.SetActive(false);
    auto& waves = holder.Add<BombWaves2>();
    waves.renderer = Ref<Renderable>(sprite);
    holder.SetActive(true);
    ASSERT_EQ(BombWavesControll::Instance().bombWaves.Get(), &waves) << "it registers as it wakes";

    // False means the level isn't passed yet, which opens the gate for ripples. The state is set
    // outright because it belongs to the shared controller and not to this board.
    BombWavesControll::SetWaveState(false);
    const float now = static_cast<float>(GetWorld().Clock().time);
    // The last two arguments are the blast's speed, 1, and its time, 2. The wave takes them the
    // other way round: it spreads at speed 2 and ends 1 s from now.
    BombWavesControll::ShowWaves(glm::vec3(0), 0.13f, 0.3f, 1, 2);
    EXPECT_TRUE(image.ActiveSelf());
    EXPECT_FLOAT_EQ(waves.waveRadius, 0.13f);
    EXPECT_FLOAT_EQ(waves.waveSpeed, 2) << "the blast's time as the wave's speed";
    EXPECT_NEAR(waves.renderTime, now + 1, 1e-4) << "and its speed as the wave's time";
    app_.Seconds(0.5);
    EXPECT_NEAR(waves.bombTime, 0.5f, 0.02f);
    // 1.1 s have now passed, just over the wave's time of 1 s.
    app_.Seconds(0.6);
    EXPECT_FALSE(waves.Enabled()) << "it stops updating after its time";

    BombWavesControll::SetWaveState(true);
    EXPECT_FALSE(image.ActiveSelf()) << "hidden once the level is passed";
    BombWavesControll::ShowWaves(glm::vec3(0), 0.3f, 0.3f, 1, 4);
    EXPECT_FALSE(image.ActiveSelf()) << "and no ripple starts after it";
    // Opens the gate again, so the shared controller doesn't stay in the passed state after this
    // test.
    BombWavesControll::SetWaveState(false);
}

TEST_F(BoardEffectsTest, ACellGlowBrightensForAThirdOfASecondThenFadesAsItSettles) {
    Board({"R"});
    Node& node = GetWorld().CreateNode("Glow");
    auto& sprite = node.Add<SpriteRenderer>();
    // A grey with no opacity, unlike anything the glow sets at its start, so the check for white
    // proves that showing the node resets the colour.
    sprite.color = glm::vec4(0.5f, 0.5f, 0.5f, 0);
    node.SetActive(false);
    auto& glow = node.Add<LevelGridHighLight>();
    glow.spriteRenderer = Ref<SpriteRenderer>(sprite);
    // A property that was never set reads as -1, which is far from both expected values, so a glow
    // that doesn't write it fails.
    const auto light = [&sprite] { return sprite.Properties().GetFloat("_Light").value_or(-1); };
    // The second round shows that the glow starts afresh each time its node is shown; a timer that
    // ran on from the first round would miss the brightness at 0.3 s.
    for (int shown = 0; shown < 2; ++shown) {
        node.SetActive(true);
        EXPECT_EQ(sprite.color, glm::vec4(1)) << shown;
        app_.Seconds(0.3);
        EXPECT_NEAR(light(), 1.2f, 1e-3) << shown;
        // 0.82 s in all: the sprite is fully transparent and the light is back from 1.2 to its
        // normal 1.
        app_.Seconds(0.52);
        EXPECT_NEAR(sprite.color.a, 0.0f, 1e-3) << shown;
        EXPECT_NEAR(light(), 1.0f, 1e-3) << shown;
        node.SetActive(false);
    }
}

TEST_F(BoardEffectsTest, TheAimHintMarksEachGoalCellOnceAndTakesTheMarksAway) {
    Board({"RGR", "GBG"});  // the goal is red
    auto& marks = GetWorld().CreateNode("EffectMgr").Add<EffectMgr>();
    effects_->SetTerrianParticlePool(EffectMgr::kMark);
    // Gives the pool a few frames to prepare the marks, since the hint takes them from there.
    app_.Frames(3);
    ASSERT_TRUE(marks.PlayAimTipEffect());
    // The two reds of the top row; the green between them and the whole second row get no mark.
    ASSERT_EQ(marks.lockEffectDic.Size(), 2u);
    Node* first = marks.lockEffectDic.Find(TileU::GetIndex(0, 0))->Get();
    ASSERT_NE(first, nullptr);
    // The second call still reports success although both cells are marked already and nothing is
    // added.
    EXPECT_TRUE(marks.PlayAimTipEffect());
    EXPECT_EQ(marks.lockEffectDic.Size(), 2u);
    EXPECT_EQ(marks.lockEffectDic.Find(TileU::GetIndex(0, 0))->Get(), first) << "no second mark on a marked cell";
    marks.StopAllAimTipEffect();
    EXPECT_FALSE(marks.aimTiping);
    EXPECT_EQ(marks.lockEffectDic.Size(), 0u);
    // The pointer may still be read here because the mark was switched off and kept by its pool,
    // not destroyed.
    EXPECT_FALSE(first->ActiveSelf()) << "back in its pool";

    // A mark's entry is forgotten after 3.5 s, so a later hint marks the cell afresh.
    marks.PlayAimTipEffect();
    app_.Seconds(3.6);
    EXPECT_EQ(marks.lockEffectDic.Size(), 0u);
}

}  // namespace
}  // namespace vr::test
