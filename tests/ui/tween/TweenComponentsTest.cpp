/*
 * Ticks a bare World by hand and checks what the tween components show, write and log. Many tests
 * take a number tween from Value(), set it up while it is off, start it with PlayForward or
 * PlayReverse and let Frames move the clock; its callbacks fill the fixture's shown and finished,
 * which the assertions read. Others call Sample directly, which writes the value for a given
 * factor without any clock.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/RectTransform.h"
#include "ui/tween/TweenCombine.h"
#include "ui/tween/TweenKinds.h"

#include <gtest/gtest.h>

#include "support/TestLog.h"

namespace vr::ui {
namespace {

constexpr float kStep = 0.125f;  // exact in binary

struct TweenComponents : testing::Test {
    World world;
    // Eight default steps make exactly one second, so frame counts convert to times without
    // rounding: 4 frames are 0.5 s, 80 are 10 s.
    void Frames(int n, float dt = kStep) {
        for (int i = 0; i < n; ++i) world.Tick(dt);
    }
    // A number tween that records what it shows, made switched off.
    TweenValue& Value(TweenStyle style, float duration, int times = 0) {
        Node& node = world.CreateNode("value");
        auto& tween = node.Add<TweenValue>();
        tween.SetEnabled(false);
        tween.from = 0;
        tween.to = 1;
        tween.style = style;
        tween.duration = duration;
        tween.times = times;
        tween.deleValue = [this](float v) { shown.push_back(v); };
        // The argument list holds one empty reference, so each finish adds exactly 1, and a finish
        // that lost its arguments would add nothing.
        tween.SetFinishFunc([this](const std::vector<RefBase>& args) { finished += static_cast<int>(args.size()); },
                            {RefBase{}});
        return tween;
    }
    std::vector<float> shown;
    int finished = 0;
};

TEST_F(TweenComponents, OnceWaitsForItsDelayThenRunsToItsEndAndFinishesOnce) {
    // Starting well after time 0 shows that the delay counts from the moment of playing: a start
    // at 0.5 would already be past, and the tween would move at once.
    Frames(80);  // game time 10
    auto& tween = Value(TweenStyle::Once, 1);
    tween.delay = 0.5f;
    tween.PlayForward();
    Frames(4);  // the first step schedules the start at 10.5; up to then nothing moves
    EXPECT_TRUE(shown.empty());
    Frames(4);
    ASSERT_FALSE(shown.empty());
    EXPECT_NEAR(shown.back(), 0.5f, 1e-5f);
    Frames(6);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(shown.back(), 1);
    EXPECT_FALSE(tween.Enabled());
    Frames(10);
    EXPECT_EQ(finished, 1);

    // Emptied so that front() below is the first value of the reverse run.
    shown.clear();
    tween.PlayReverse();  // from 1 down to 0, after the delay again
    Frames(20);
    EXPECT_EQ(finished, 2);
    EXPECT_FLOAT_EQ(shown.back(), 0);
    EXPECT_GT(shown.front(), 0.5f);
}

TEST_F(TweenComponents, AZeroDurationShowsItsEndOnTheFirstStep) {
    auto& tween = Value(TweenStyle::Once, 0);
    tween.PlayForward();
    Frames(1);
    EXPECT_EQ(shown, std::vector<float>{1.0f});
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenComponents, TurnsEndLoopsAndPingPongs) {
    struct Case {
        TweenStyle style;
        // Number of passes before it finishes, there and back counting as two; 0 sets no limit.
        int times;
        bool reverse;
        int frames;
        bool finishes;
        // A negative value skips the check, since an endless ping-pong may stand anywhere between
        // 0 and 1 when the frames run out.
        float last;
    };
    const Case cases[] = {
        {TweenStyle::PingPong, 2, false, 40, true, 0},  // 0 -> 1 -> 0
        {TweenStyle::PingPong, 0, false, 80, false, -1},
        {TweenStyle::Loop, 3, false, 40, true, 1},
        {TweenStyle::Loop, 3, true, 40, false, 0},  // reversed, it reaches the start and stays
    };
    for (const Case& c : cases) {
        shown.clear();
        finished = 0;
        auto& tween = Value(c.style, 1, c.times);
        c.reverse ? tween.PlayReverse() : tween.PlayForward();
        Frames(c.frames);
        EXPECT_EQ(finished > 0, c.finishes) << EnumName(c.style) << " " << c.times;
        if (c.last >= 0) {
            EXPECT_FLOAT_EQ(shown.back(), c.last) << EnumName(c.style) << " " << c.times;
        }
        if (c.style == TweenStyle::PingPong && c.times == 2) {
            EXPECT_EQ(tween.RunTimes(), 0);  // finishing switched it off, which clears the turns
            EXPECT_NEAR(*std::max_element(shown.begin(), shown.end()), 1.0f, kStep + 1e-5f);
        }
        // Without this the endless ping-pong would go on writing to shown during the next cases.
        world.Destroy(tween.GetNode());
    }
}

TEST_F(TweenComponents, EasingFormulasAndTheBounceTable) {
    // 0.681165 is 7.5685 times 0.3 squared; the same product at 0.3636 is about 1.0006, the
    // overshoot checked below.
    EXPECT_NEAR(Tween::BounceLogic(0.3f), 0.681165f, 1e-5f);
    EXPECT_NEAR(Tween::BounceLogic(0.5f), 0.765625f, 1e-4f);
    EXPECT_NEAR(Tween::BounceLogic(1), 1, 1e-4f);
    EXPECT_GT(Tween::BounceLogic(0.3636f), 1.0f);  // the old first segment's slight overshoot

    auto& tween = Value(TweenStyle::Once, 1);
    // The tween runs from 0 to 1, so its value is the eased factor itself. BounceIn gives
    // BounceLogic unchanged, while BounceOut mirrors it: 1 - 0.765625 = 0.234375.
    const std::pair<TweenMoveType, float> halfway[] = {
        {TweenMoveType::Linear, 0.5f},
        {TweenMoveType::EaseIn, 1 - std::sqrt(0.5f)},
        {TweenMoveType::EaseOut, std::sqrt(0.5f)},
        {TweenMoveType::EaseInOut, 0.5f},
        {TweenMoveType::BounceIn, 0.765625f},
        {TweenMoveType::BounceOut, 1 - Tween::BounceLogic(0.5f)},
    };
    for (auto [type, expected] : halfway) {
        tween.moveType = type;
        tween.Sample(0.5f);
        EXPECT_NEAR(tween.value, expected, 1e-4f) << EnumName(type);
    }
    tween.moveType = TweenMoveType::Linear;
    // Keys of 0 at time 0 and 2 at time 1 give 1 in the middle, where the linear factor alone
    // would give 0.5.
    ASSERT_TRUE(Curve::Parse("0:0 1:2", tween.curve));
    tween.Sample(0.5f);
    EXPECT_FLOAT_EQ(tween.value, 1);  // the curve may carry a number past its end
    tween.curve = Curve{};
    tween.Sample(2);
    EXPECT_FLOAT_EQ(tween.value, 1);  // no curve: the factor is held to 0..1
}

TEST_F(TweenComponents, RealTimeTweensRunWhileTheGameIsPaused) {
    auto& game = Value(TweenStyle::Once, 1);
    auto& real = Value(TweenStyle::Once, 1);
    real.ignoreTimeScale = true;
    std::vector<float> realShown;
    real.deleValue = [&realShown](float v) { realShown.push_back(v); };
    game.PlayForward();
    real.PlayForward();
    world.Clock().timeScale = 0;
    Frames(5);
    EXPECT_NEAR(realShown.back(), 0.5f, 1e-5f);  // the first step only takes the clock
    // The paused tween still writes its start value, so shown is not empty and back() may be read.
    EXPECT_FLOAT_EQ(shown.back(), 0);
}

TEST_F(TweenComponents, KindsWriteTheirProperties) {
    Node& node = world.CreateNode("n");
    node.SetLocalPosition({5, 5, 0});
    auto& rect = node.Add<RectTransform>();
    auto& move = node.Add<TweenRectPosition>();
    move.to = {300, 400};
    // The duration is the distance between from and to divided by the speed, so both ends must be
    // set first: (0, 0) to (300, 400) is 500, which at 100 takes 5 s.
    move.SetSpeed(100);
    EXPECT_FLOAT_EQ(move.duration, 5);
    move.SetSpeed(0.005f);
    EXPECT_FLOAT_EQ(move.duration, 0);
    move.Sample(0.5f);
    EXPECT_NEAR(rect.AnchoredPosition().x, 150, 1e-3f);
    EXPECT_NEAR(rect.AnchoredPosition().y, 200, 1e-3f);

    auto& turn = node.Add<TweenRotation>();
    turn.from = {0, 0, 0};
    turn.to = {0, 0, 90};
    turn.curve = Curve{};
    turn.moveType = TweenMoveType::BounceIn;
    // Unheld, the factor of about 1.0006 would turn the node to about 90.05 degrees.
    turn.Sample(0.3636f);  // eased just past 1, then held at the end
    EXPECT_FLOAT_EQ(node.LocalEuler().z, 90);

    Node& sprite = world.CreateNode("sprite");
    auto& renderer = sprite.Add<SpriteRenderer>();
    auto& colour = sprite.Add<TweenColor>();
    colour.renderType = TweenRenderType::SpriteRenderer;
    colour.from = {1, 1, 1, 1};
    colour.to = {1, 0, 0, 0};
    colour.Sample(0.5f);
    EXPECT_NEAR(renderer.color.g, 0.5f, 1e-5f);
    EXPECT_NEAR(renderer.color.a, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(renderer.color.r, 1);
    colour.SetStartToCurrentValue();
    EXPECT_EQ(colour.from, renderer.color);
}

TEST_F(TweenComponents, AColourTweenWithoutItsRendererSaysSoAndStops) {
    test::ExpectLoggedErrors({"bare物体 SpriteRenderer == null", "plain物体 Material.HasProperty(_Glow) == false"});
    Node& bare = world.CreateNode("bare");
    auto& tween = bare.Add<TweenColor>();
    tween.renderType = TweenRenderType::SpriteRenderer;
    // Reading the value is enough to look for the renderer: without one it gives white, and the
    // tween ends up switched off.
    EXPECT_EQ(tween.value(), glm::vec4(1));
    EXPECT_FALSE(tween.Enabled());
    tween.PlayForward();
    Frames(10);  // no second message, nothing written

    Node& plain = world.CreateNode("plain");
    auto& renderer = plain.Add<SpriteRenderer>();
    auto& shader = plain.Add<TweenColor>();
    shader.renderType = TweenRenderType::ShaderColor;
    shader.shaderColorName = "_Glow";
    shader.to = {0, 0, 0, 0};
    shader.PlayForward();
    Frames(2);
    EXPECT_TRUE(shader.Enabled());  // a missing property leaves it running, writing nothing
    EXPECT_FALSE(renderer.Properties().Has("_Glow"));
    EXPECT_EQ(renderer.color, glm::vec4(1));
}

TEST_F(TweenComponents, CombineSetsUpTheGroupsThatMove) {
    Node& node = world.CreateNode("bob");
    node.SetLocalPosition({5, 5, 0});
    auto& combine = node.Add<TweenCombine>();
    combine.SetEnabled(false);
    combine.usePosition = true;
    // Both are offsets from where the node stands: 5 + 10 = 15 is the top, 5 - 10 = -5 the bottom.
    combine.fromPosition = {0, 10, 0};
    combine.toPosition = {0, -10, 0};
    combine.useScale = true;  // from equals to: left out
    combine.useColor = true;  // white to white: left out
    combine.SetEnabled(true);
    EXPECT_EQ(node.Get<TweenScale>(), nullptr);
    EXPECT_EQ(node.Get<TweenColor>(), nullptr);
    auto* bob = node.Get<TweenPosition>();
    ASSERT_NE(bob, nullptr);
    EXPECT_EQ(node.LocalPosition(), glm::vec3(5, 15, 0));
    float low = 100, high = -100;
    for (int i = 0; i < 40; ++i) {
        // One frame at a time, so that both turning points are seen and not just the place where
        // it stops.
        Frames(1);
        low = std::min(low, node.LocalPosition().y);
        high = std::max(high, node.LocalPosition().y);
    }
    EXPECT_NEAR(low, -5, 1e-3f);
    EXPECT_NEAR(high, 15, 1e-3f);
    EXPECT_TRUE(bob->Enabled());  // ping-pong without turns goes on
}

}  // namespace
}  // namespace vr::ui
