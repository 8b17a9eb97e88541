/*
 * Checks easing functions, keyframe curves and the tween system by comparing sampled values,
 * callback orders and counts with numbers worked out by hand. The ease and curve tests call plain
 * functions, while the tween tests share a fixture whose Tweens object is bound to its World. Such
 * a test builds tweens or sequences through chained setters, then advances time by ticking the
 * World, and it is during those ticks that start values are read, nodes move and callbacks run.
 * Waits are counted in frames, by default an eighth of a second long, so eight frames make one
 * second.
 */
#include <gtest/gtest.h>

#include "engine/anim/Tweens.h"
#include "engine/scene/Node.h"
#include "support/TestLog.h"

#include <fmt/format.h>
#include <glm/gtc/epsilon.hpp>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace vr::test {
namespace {

constexpr float kStep = 0.125f;  // exact in binary, so times add up without drift

struct TweenTest : testing::Test {
    World world;
    // Declared after world because members are built in order and this one takes a reference to
    // it; it is also destroyed first, while the world still exists.
    Tweens tweens{world};
    std::vector<std::string> log;
    // Ticking the world is enough to advance the tweens, so nothing here calls an update on them.
    // A larger dt stands for one long frame.
    void Frames(int n, float dt = kStep) {
        for (int i = 0; i < n; ++i) world.Tick(dt);
    }
    float X(const Node& n) const { return n.LocalPosition().x; }
};

TEST(EaseTest, EveryKindRunsFromZeroToOne) {
    // The values are walked by number, so a new ease kind past 31 needs this bound raised to be
    // covered. The input 2 shows that a time past the end is held at 1.
    for (int k = 0; k <= 31; ++k) {
        auto ease = static_cast<Ease>(k);
        EXPECT_EQ(Evaluate(ease, 0), 0) << EnumName(ease);
        EXPECT_EQ(Evaluate(ease, 1), 1) << EnumName(ease);
        EXPECT_EQ(Evaluate(ease, 2), 1) << EnumName(ease);
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.5f), 0.5f);
    // OutQuad is 1 - (1 - t)^2, so 0.5 gives 1 - 0.25 = 0.75. Unset behaves as OutQuad, which
    // makes it the default ease.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::Unset, 0.3f), Evaluate(Ease::OutQuad, 0.3f));
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutSine, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InCubic, 0.5f), 0.125f);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 0.5f), 0.765625f, 1e-5f);
    // Back overshoots by its parameter; with overshoot 0 it does not.
    float peak = 0, flat = 0;
    // With overshoot 4 the curve is 1 + 5u^3 + 4u^2 for u = t - 1, which peaks near u = -0.53 at
    // about 1.38. With 0 it is 1 + u^3, which never passes 1 in this range.
    for (float t = 0; t <= 1; t += 0.01f) {
        peak = std::max(peak, Evaluate(Ease::OutBack, t, 4.0f));
        flat = std::max(flat, Evaluate(Ease::OutBack, t, 0.0f));
    }
    EXPECT_GT(peak, 1.3f);
    EXPECT_LE(flat, 1.0f + 1e-5f);
    EXPECT_EQ(EnumParse<Ease>("InOutBounce"), Ease::InOutBounce);
    // Pins the number itself, so inserting or reordering kinds before this one fails here even
    // when every name still parses.
    EXPECT_EQ(static_cast<int>(Ease::InExpo), 17);
}

TEST(CurveTest, KeysWithoutTangentsJoinByLinesAndTangentsBend) {
    Curve c;
    // A key is time:value, and two more fields give it tangents. At 0.25 the time is halfway
    // between the first two keys, so the line from 0 to 1 gives 0.5.
    ASSERT_TRUE(Curve::Parse("0:0 0.5:1 1:0", c));
    EXPECT_FLOAT_EQ(c.Evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.75f), 0.5f);
    EXPECT_FLOAT_EQ(c.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(2), 0);  // ends where its last key is, not at 1
    Curve eased;
    ASSERT_TRUE(Curve::Parse("0:0:0:0 1:1:0:0", eased));
    EXPECT_FLOAT_EQ(eased.Evaluate(0.5f), 0.5f);
    // Flat tangents give 3t^2 - 2t^3, so 0.25 yields about 0.156, below the straight line's 0.25,
    // while the middle stays at 0.5 by symmetry.
    EXPECT_LT(eased.Evaluate(0.25f), 0.25f);  // flat tangents: slow in
    Curve back;
    ASSERT_TRUE(Curve::Parse(eased.Print(), back));
    EXPECT_EQ(back, eased);
    Curve untouched = c;
    // Among the refused texts are a key without a value, a word for a number, times that run
    // backwards and a key of three fields. A failed parse must leave the curve passed in as it
    // was, which the comparison after the loop checks.
    for (const char* bad : {"", "0", "0:a", "1:0 0:1", "0:1:2"}) EXPECT_FALSE(Curve::Parse(bad, untouched)) << bad;
    EXPECT_EQ(untouched, c);
}

// Short curves find their keys by a walk and long ones by a search: both must land between the right two keys.
TEST(CurveTest, EveryTimeFallsBetweenItsOwnTwoKeysOnShortAndLongCurves) {
    for (const int keys : {2, 3, 8, 9, 20}) {
        std::string text;
        // Keys stand at whole times with values alternating 0 and 10, so each segment slopes the
        // other way from its neighbours and a sample taken from the wrong one shows. The text ends
        // in a space, which Parse accepts.
        for (int k = 0; k < keys; ++k) text += fmt::format("{}:{} ", k, k % 2 == 0 ? 0 : 10);
        Curve zigzag;
        ASSERT_TRUE(Curve::Parse(text, zigzag)) << text;
        for (int k = 0; k < keys; ++k) EXPECT_FLOAT_EQ(zigzag.Evaluate(static_cast<float>(k)), k % 2 == 0 ? 0 : 10);
        // A quarter past an even key the line has risen to 2.5, and a quarter past an odd key it
        // has fallen to 7.5.
        for (int k = 0; k + 1 < keys; ++k)
            EXPECT_FLOAT_EQ(zigzag.Evaluate(static_cast<float>(k) + 0.25f), k % 2 == 0 ? 2.5f : 7.5f)
                << keys << " keys, after key " << k;
    }
    Curve step;  // two keys at one time: the later one holds from then on
    ASSERT_TRUE(Curve::Parse("0:0 1:0 1:5 2:5", step));
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 5);
    EXPECT_FLOAT_EQ(step.Evaluate(0.5f), 0);
}

// A clip samples its curves from the key it found the frame before: forwards, back to the start of a loop, past the
// ends, over keys at one time and from a key it never held, each value is the plain search's to the bit.
TEST(CurveTest, ASearchFromTheKeyLastFoundGivesThePlainValueToTheBit) {
    // Each row is a group of curves sampled at the same times, each with its own remembered key.
    // The rows cover plain keys, tangents with key times that differ between curves, two keys at
    // one time including a negative zero, and eleven keys.
    const std::vector<std::vector<const char*>> tracks = {
        {"0:1.08 0.1:0.97 0.2:1", "0:0.92 0.1:1.03 0.2:1"},
        {"0:0:0:3 0.3:1.06:2:-1 0.6:0.98 0.9:1", "0:1 0.3:1 0.6:2 0.9:1", "0:5 0.45:1 0.9:2"},
        {"0:0 1:0 1:5 2:5", "0.5:-0 0.5:2"},
        {"0:1 1:2 2:3 3:4 4:5 5:6 6:7 7:8 8:9 9:1 10:0", "0:3 1:2 2:3 3:4 4:5 5:6 6:7 7:8 8:9 9:1 10:-7"},
    };
    for (const auto& texts : tracks) {
        std::vector<Curve> curves(texts.size());
        float end = 0;
        for (size_t i = 0; i < texts.size(); ++i) {
            ASSERT_TRUE(Curve::Parse(texts[i], curves[i])) << texts[i];
            // The extra half second makes the sampling run past the last key of even the longest
            // curve before it wraps.
            end = std::max(end, curves[i].Length() + 0.5f);
        }
        // 1000 is beyond the keys of every curve here, so a remembered index that is out of range
        // must still lead to the right value.
        for (const uint32_t start : {0u, 1u, 2u, 7u, 1000u}) {
            std::vector<uint32_t> keys(curves.size(), start);
            for (float time = -0.25f; time < 2 * end; time += 1.0f / 60) {
                const float at = time < end ? time : time - end;  // once round, as a loop goes back
                for (size_t i = 0; i < curves.size(); ++i) {
                    const float plain = curves[i].Evaluate(at);
                    // The entry in keys is all that carries over from one sample to the next.
                    // After the wrap it points far ahead of the time asked for, so the search must
                    // also be able to go back.
                    const float kept = curves[i].Evaluate(at, keys[i]);
                    // Compared as bits because float equality would let -0 pass for 0, and a
                    // tolerance would hide a different order of arithmetic.
                    EXPECT_EQ(std::bit_cast<uint32_t>(kept), std::bit_cast<uint32_t>(plain))
                        << texts[i] << " at " << at << " from key " << start;
                }
            }
        }
    }
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenStartsAfterItsDelay) {
    Node& n = world.CreateNode("n");
    bool done = false;
    tweens.LocalMoveX(&n, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    Frames(2);
    n.SetLocalPosition(glm::vec3(6, 0, 0));  // set after the tween was made, before its delay ends
    Frames(2);                               // 0.5 s: the delay is over, the start is read
    EXPECT_FLOAT_EQ(X(n), 6);
    // Four more frames are half of the one-second move, so x is 6 + (10 - 6) / 2 = 8. The whole
    // tween takes twelve frames, delay included.
    Frames(4);
    EXPECT_FLOAT_EQ(X(n), 8);  // halfway from 6, not from 0
    EXPECT_FALSE(done);
    Frames(4);
    EXPECT_FLOAT_EQ(X(n), 10);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, TweenMadeDuringAFrameFirstMovesInTheNext) {
    Node& n = world.CreateNode("n");
    Tween inner;
    // This tween lasts exactly one step, so it completes inside the first tick and its callback
    // creates the inner tween while the tweens are being advanced.
    tweens.To([] { return 0.0f; }, [](float) {}, 1, kStep).OnComplete([&] {
        inner = tweens.LocalMoveX(&n, 1, 1).SetEase(Ease::Linear);
    });
    Frames(1);
    ASSERT_TRUE(inner.IsActive());
    EXPECT_FALSE(inner.HasStarted());
    EXPECT_FLOAT_EQ(X(n), 0);
    Frames(1);
    // One step into a one-second linear move to 1, so x equals the step. Had the inner tween also
    // moved in the frame that made it, x would be 0.25.
    EXPECT_FLOAT_EQ(X(n), kStep);
}

TEST_F(TweenTest, KillInsideItsOwnCompletionIsSafe) {
    Node& n = world.CreateNode("n");
    int completions = 0;
    Tween t = tweens.Scale(&n, 2, 0.25f);
    // The handle is captured by value, and the copy refers to the same tween. The lambda is
    // mutable so that Kill and Complete can be called on that copy.
    t.OnComplete([&, t]() mutable {
        ++completions;
        t.Kill();
        // Completing a tween that has already ended must not run this callback again, otherwise it
        // would recurse; the count of 1 after the frames confirms it.
        t.Complete();
        EXPECT_EQ(tweens.KillTweensOf(n), 1);  // the other one: this one has ended already
        EXPECT_EQ(tweens.KillAll(true), 0);
        tweens.Scale(&n, 3, 0.25f).SetEase(Ease::Linear);  // and a new one takes over
    });
    Tween other = tweens.LocalMoveX(&n, 1, 5);
    Frames(2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(other.IsActive());
    // Only the scale tween started inside the callback is left. It needs two frames of its own to
    // reach 3.
    EXPECT_EQ(tweens.Count(), 1u);
    Frames(2);
    EXPECT_FLOAT_EQ(n.LocalScale().x, 3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, SetterOnADeadRefEndsOnlyItsTween) {
    // The expected error is announced before the frames that cause it.
    ExpectLoggedErrors({"tween failed: used a reference to an object that is gone"});
    Ref<Node> gone(world.CreateNode("gone"));
    world.DestroyImmediate(*gone);
    bool done = false;
    // The Ref is captured by value and outlives its node, so the first call of the setter fails.
    // That ends this tween without completing it, and the tween made after it still reaches its
    // end in the same frames.
    Tween bad = tweens.To([] { return 0.0f; }, [gone](float v) { gone->SetLocalScale(v); }, 1, 0.5f).OnComplete([&] {
        done = true;
    });
    float ok = 0;
    tweens.To([&] { return ok; }, [&](float v) { ok = v; }, 1, 0.25f);
    Frames(3);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_FALSE(done);
    EXPECT_FLOAT_EQ(ok, 1);
}

TEST_F(TweenTest, MissingOrDyingTargetGivesNoTween) {
    Node& n = world.CreateNode("n");
    bool completed = false;
    Tween t = tweens.LocalMoveX(&n, 10, 1).OnComplete([&] { completed = true; });
    Frames(2);
    world.Destroy(n);
    Frames(10);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(t.IsActive());
    // Chaining on an ended tween, or on none, is a no-op.
    t.SetEase(Ease::OutBack).SetLoops(-1).OnComplete([&] { completed = true; }).Complete();
    // A null target gives an inactive handle rather than a failure, so a chain of setters can
    // follow without a check.
    Tween none = tweens.Scale(nullptr, 1, 1);
    EXPECT_FALSE(none.IsActive());
    none.SetDelay(1).Kill(true);
    Node& doomed = world.CreateNode("d");
    world.Destroy(doomed);
    // A node already passed to Destroy gets no tween either, so the count stays 0.
    EXPECT_FALSE(tweens.Move(&doomed, glm::vec3(1), 1).IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens.Count(), 0u);
    Frames(1);
}

TEST_F(TweenTest, PoolKillStopsTransformTweensWithoutCompleting) {
    Node& n = world.CreateNode("n");
    int completions = 0;
    tweens.Scale(&n, 2, 1).OnComplete([&] { ++completions; });
    tweens.LocalMove(&n, glm::vec3(4, 0, 0), 1).OnComplete([&] { ++completions; });
    bool otherDone = false;
    tweens.To([] { return 0.0f; }, [](float) {}, 1, 0.25f).OnComplete([&] { otherDone = true; });
    Frames(2);
    const glm::vec3 scale = n.LocalScale();
    // The result is the number of tweens ended, so a second call finds none. The tween without a
    // node is not counted and completes normally.
    EXPECT_EQ(tweens.KillTweensOf(n), 2);
    EXPECT_EQ(tweens.KillTweensOf(n), 0);
    Frames(10);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(n.LocalScale(), scale);
    EXPECT_TRUE(otherDone);

    tweens.Scale(&n, 5, 1).OnComplete([&] { ++completions; });
    Frames(1);
    // With true, a kill first completes the tween: the scale jumps to 5 and OnComplete runs,
    // although only one of eight frames has passed.
    EXPECT_EQ(tweens.KillTweensOf(n, true), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(n.LocalScale().x, 5);
}

TEST_F(TweenTest, SequencePlaysItemsInTimelineOrder) {
    Node& n = world.CreateNode("n");
    auto seq = tweens.MakeSequence();
    // The timeline is A from 0 to 0.5, cb at 0.5, B from 0.5 to 1, C joined to B's start and
    // ending at 0.75, then an interval up to 1.25. The log follows these times and not the order
    // of the calls, so "zero" comes first and C precedes B.
    seq.Append(tweens.LocalMoveX(&n, 4, 0.5f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("A"); }))
        .AppendCallback([&] { log.push_back("cb"); })
        .Append(tweens.LocalMoveX(&n, 8, 0.5f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("B"); }))
        .Join(tweens.Scale(&n, 2, 0.25f).OnComplete([&] { log.push_back("C"); }))
        .InsertCallback(0, [&] { log.push_back("zero"); })
        .AppendInterval(0.25f)
        .OnComplete([&] { log.push_back("seq"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 1.25f);
    EXPECT_EQ(tweens.Count(), 1u);  // the parts play only through the sequence
    Frames(2);
    EXPECT_FLOAT_EQ(X(n), 2);
    // Six frames are 0.75 s, halfway through the second move: 4 + (8 - 4) / 2 = 6.
    Frames(4);
    EXPECT_FLOAT_EQ(X(n), 6);  // the second move started from where the first ended
    Frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"zero", "A", "cb", "C", "B", "seq"}));
}

// A part of a sequence that has ended is left as it stands while the rest plays: what else moves its node meanwhile
// keeps its place. The next pass plays the part again from its start.
TEST_F(TweenTest, APartThatHasEndedLeavesItsNodeAloneForTheRestOfItsPass) {
    Node& n = world.CreateNode("n");
    int updates = 0;
    auto seq = tweens.MakeSequence();
    // One pass lasts 0.25 + 1 = 1.25 s, or ten frames, of which the node moves only in the first
    // two.
    seq.Append(tweens.LocalMoveX(&n, 4, 0.25f).SetEase(Ease::Linear).OnUpdate([&] { ++updates; }))
        .AppendInterval(1)
        .SetLoops(2);
    Frames(2);
    EXPECT_FLOAT_EQ(X(n), 4);
    const int shown = updates;
    n.SetLocalPosition(glm::vec3(7, 0, 0));
    Frames(4);
    EXPECT_FLOAT_EQ(X(n), 7);
    EXPECT_EQ(updates, shown);
    Frames(5);  // an eighth of a second into the second pass
    // Halfway from 0, the start of the first pass, to 4. Reading the start anew from the moved
    // node would give 5.5.
    EXPECT_FLOAT_EQ(X(n), 2);
    Frames(1);
    EXPECT_FLOAT_EQ(X(n), 4);
}

TEST_F(TweenTest, LongFrameKeepsTheTimelineOrder) {
    int value = 0;
    auto seq = tweens.MakeSequence();
    // The three parts last 0.15 s together, so the single 0.3 s frame passes over all of them. The
    // loop variable is captured by value because the callbacks run after the loop has ended.
    for (int i = 1; i <= 3; ++i)
        seq.Append(tweens.To([&] { return value; }, [&](int v) { value = v; }, i * 10, 0.05f).OnComplete([&, i] {
               // Logging the value shows that each part has set its end value before its callback
               // runs, and that the next part has not yet started.
               log.push_back("t" + std::to_string(i) + "@" + std::to_string(value));
           }))
            .AppendCallback([&, i] { log.push_back("c" + std::to_string(i)); });
    Frames(1, 0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"t1@10", "c1", "t2@20", "c2", "t3@30", "c3"}));
}

TEST_F(TweenTest, LoopKindsAndYoyoLegs) {
    struct Case {
        int loops;
        LoopType type;
        float end;
    };
    // The scale goes from 1 to 2. An even number of yoyo legs ends back at 1 and an odd number at
    // 2, a restart ends at 2, and three incremental loops add 1 each time to reach 4.
    for (const Case& c : {Case{4, LoopType::Yoyo, 1}, Case{3, LoopType::Yoyo, 2}, Case{3, LoopType::Restart, 2},
                          Case{3, LoopType::Incremental, 4}}) {
        Node& n = world.CreateNode("n");
        int steps = 0, completions = 0;
        tweens.Scale(&n, 2, 0.25f).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++completions;
        });
        // A loop takes two frames, so this stops one frame short of the end, and the two frames
        // after it pass the end by one. The tween is therefore over before the counters it refers
        // to go out of scope.
        Frames(2 * c.loops - 1);
        EXPECT_EQ(completions, 0) << EnumName(c.type);
        Frames(2);
        EXPECT_EQ(steps, c.loops) << EnumName(c.type);
        EXPECT_EQ(completions, 1) << EnumName(c.type);
        EXPECT_FLOAT_EQ(n.LocalScale().x, c.end) << EnumName(c.type) << " " << c.loops;
        world.Destroy(n);
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilCompletedAtTheLoopEnd) {
    Node& n = world.CreateNode("n");
    bool done = false;
    Tween t = tweens.LocalMoveX(&n, 1, 0.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear).OnComplete([&] {
        done = true;
    });
    // Five legs of 0.5 s take 2.5 s, and the remaining 0.125 s is a quarter of the sixth leg,
    // which runs from 1 to 0, hence 0.75.
    Frames(21);  // 2.625 s: in the sixth leg, going back
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(t.CompletedLoops(), 5);
    EXPECT_FLOAT_EQ(X(n), 0.75f);
    // An endless tween has no last loop, so completing it finishes the leg it is in.
    t.Complete();
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(X(n), 0);  // the end of the backward leg
}

TEST_F(TweenTest, PauseTimeScaleUnscaledAndRelative) {
    Node& a = world.CreateNode("a");
    Node& b = world.CreateNode("b");
    Node& c = world.CreateNode("c");
    a.SetLocalPosition(glm::vec3(1, 0, 0));
    // Relative means the 2 is added to the start, so this runs from 1 to 3 and stands at 1.5 after
    // a quarter of a second.
    Tween ta = tweens.LocalMoveX(&a, 2, 1).SetRelative().SetEase(Ease::Linear);
    tweens.LocalMoveX(&b, 1, 1).SetTimeScale(2).SetEase(Ease::Linear);
    tweens.LocalMoveX(&c, 1, 1).SetUnscaled().SetEase(Ease::Linear);
    Frames(2);
    EXPECT_FLOAT_EQ(X(a), 1.5f);
    EXPECT_FLOAT_EQ(X(b), 0.5f);
    ta.Pause();
    EXPECT_EQ(tweens.PauseTweensOf(b), 1);
    // Stopping the clock leaves the unscaled tween running, so c goes from 0.25 to 0.5 in these
    // two frames.
    world.Clock().timeScale = 0;
    Frames(2);
    EXPECT_FLOAT_EQ(X(a), 1.5f);
    EXPECT_FLOAT_EQ(X(b), 0.5f);
    EXPECT_FLOAT_EQ(X(c), 0.5f);  // real time runs on
    world.Clock().timeScale = 1;
    ta.Play();
    EXPECT_EQ(tweens.PlayTweensOf(b), 1);
    // Six frames bring a to its full second. The tween on b runs at double speed, had half left
    // and ends early, staying at 1.
    Frames(6);
    EXPECT_FLOAT_EQ(X(a), 3);
    EXPECT_FLOAT_EQ(X(b), 1);
}

TEST_F(TweenTest, SceneSwitchEndsSceneTweensButNotGlobalOnes) {
    float dots = 0, scene = 0;
    tweens.To([&] { return dots; }, [&](float v) { dots = v; }, 1, 1).SetGlobal();
    bool done = false;
    tweens.To([&] { return scene; }, [&](float v) { scene = v; }, 1, 1).OnComplete([&] { done = true; });
    Frames(1);
    // Ends the tween not marked global where it stands, without its OnComplete. The global one
    // keeps its time and reaches 1 after eight frames in all.
    world.ClearScene();
    Frames(10);
    EXPECT_FLOAT_EQ(dots, 1);
    EXPECT_FALSE(done);
    EXPECT_LT(scene, 1);
}

TEST_F(TweenTest, RotateModes) {
    struct Case {
        float from, to;
        RotateMode mode;
        float half, end;
    };
    // Fast takes the short way, so 350 to 10 turns by 20 and ends at 370, unwrapped, while 0 to
    // 720 is no turn at all. FastBeyond360 makes both full turns, and LocalAxisAdd adds 90 to 30,
    // passing 75 halfway.
    for (const Case& c : {Case{350, 10, RotateMode::Fast, 360, 370}, Case{0, 720, RotateMode::FastBeyond360, 360, 720},
                          Case{0, 720, RotateMode::Fast, 0, 0}, Case{30, 90, RotateMode::LocalAxisAdd, 75, 120}}) {
        Node& n = world.CreateNode("n");
        n.SetLocalRotation(c.from);
        tweens.Rotate(&n, glm::vec3(0, 0, c.to), 1, c.mode).SetEase(Ease::Linear);
        Frames(4);
        EXPECT_FLOAT_EQ(n.LocalEuler().z, c.half) << EnumName(c.mode);
        Frames(4);
        EXPECT_FLOAT_EQ(n.LocalEuler().z, c.end) << EnumName(c.mode);
        world.Destroy(n);
    }
}

TEST_F(TweenTest, TypedTextKeepsTagsWhole) {
    std::string shown;
    std::vector<std::string> seen;
    tweens
        .Text([&] { return shown; },
              [&](const std::string& s) {
                  shown = s;
                  seen.push_back(s);
              },
              "<color=#ff0000>Hi</color> yo", 1, true)
        .SetEase(Ease::Linear);
    Frames(8);
    ASSERT_FALSE(seen.empty());
    for (const auto& s : seen) {
        EXPECT_NE(s.find("<color=#ff0000>"), std::string::npos) << s;
        EXPECT_NE(s.find("</color>"), std::string::npos) << s;
    }
    // The visible text is "Hi yo", five characters with the space. Half of that is 2.5 and shows
    // 2, as a character appears only once it is fully reached.
    EXPECT_EQ(seen[3], "<color=#ff0000>Hi</color>");  // 0.5 s: 2 of 5 characters
    EXPECT_EQ(shown, "<color=#ff0000>Hi</color> yo");

    std::string scrambled;
    tweens
        .Text([] { return std::string(); }, [&](const std::string& s) { scrambled = s; }, "12345678", 1, false,
              ScrambleMode::Uppercase)
        .SetEase(Ease::Linear);
    // At half time the first four of eight characters are final and the rest are random capitals,
    // so the length is already the full one.
    Frames(4);
    ASSERT_EQ(scrambled.size(), 8u);
    EXPECT_EQ(scrambled.substr(0, 4), "1234");
    for (char ch : scrambled.substr(4)) EXPECT_TRUE(ch >= 'A' && ch <= 'Z') << scrambled;
}

// A tween from 0 to 1 shows its ease's own value to the bit at every frame, the default ease and no ease as much as
// the others (the busiest are worked out without the ease table).
TEST_F(TweenTest, ATweenShowsItsEaseToTheBit) {
    for (const Ease ease : {Ease::Unset, Ease::OutQuad, Ease::Linear, Ease::InCubic}) {
        float value = 0;
        // A duration of 0.9 is no whole number of steps, so the eases are sampled at uneven
        // fractions. The eighth frame is past the end, which ends the tween before the value it
        // captures by reference goes out of scope.
        tweens.To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.9f).SetEase(ease);
        for (int frame = 1; frame <= 8; ++frame) {
            Frames(1);
            EXPECT_EQ(value, Evaluate(ease, static_cast<float>(frame) * kStep / 0.9f)) << EnumName(ease) << frame;
        }
    }
}

TEST_F(TweenTest, ValueKindsAndIntegersRound) {
    int count = 0;
    glm::vec4 colour(1);
    glm::vec2 v2(0);
    tweens.To([&] { return count; }, [&](int v) { count = v; }, 3, 1).SetEase(Ease::Linear);
    tweens.To([&] { return colour; }, [&](glm::vec4 v) { colour = v; }, glm::vec4(0), 1).SetEase(Ease::Linear);
    tweens.To([&] { return v2; }, [&](glm::vec2 v) { v2 = v; }, glm::vec2(2, 4), 1).SetEase(Ease::Linear);
    Frames(4);
    EXPECT_EQ(count, 2);  // 1.5 rounds up
    EXPECT_FLOAT_EQ(colour.a, 0.5f);
    EXPECT_EQ(v2, glm::vec2(1, 2));
}

TEST_F(TweenTest, ShakesAreSeededAndEndWhereTheyBegan) {
    // Each run has its own world and tween system, so the seed is the only thing that differs
    // between runs.
    auto run = [](uint64_t seed) {
        World w;
        Tweens t(w, seed);
        Node& n = w.CreateNode("n");
        n.SetLocalPosition(glm::vec3(1, 2, 0));
        t.ShakePosition(&n, 0.5f, glm::vec3(1, 1, 0));
        std::vector<glm::vec3> path;
        // The shake lasts four ticks. The fifth shows that the node rests exactly at its starting
        // position.
        for (int i = 0; i < 5; ++i) {
            w.Tick(kStep);
            path.push_back(n.LocalPosition());
        }
        return path;
    };
    auto a = run(7), b = run(7), c = run(8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(a.back(), glm::vec3(1, 2, 0));
    EXPECT_NE(a[1], glm::vec3(1, 2, 0));
}

TEST_F(TweenTest, PunchJumpAndPathArriveAndTakeTheirWay) {
    Node& p = world.CreateNode("p");
    tweens.PunchScale(&p, glm::vec3(0.5f), 0.5f);
    Node& j = world.CreateNode("j");
    // The jump heads for x = 4 with a height of 2, so at half time the node is at x = 2 and y = 2.
    tweens.Jump(&j, glm::vec3(4, 0, 0), 2, 1, 1).SetEase(Ease::Linear);
    Node& path = world.CreateNode("path");
    tweens.Path(&path, {glm::vec3(1, 1, 0), glm::vec3(2, 0, 0)}, 1).SetEase(Ease::Linear);
    Frames(1);
    EXPECT_GT(p.LocalScale().x, 1);
    Frames(3);
    EXPECT_NEAR(j.WorldPosition().x, 2, 1e-5f);
    EXPECT_NEAR(j.WorldPosition().y, 2, 1e-5f);  // the top of the arc
    EXPECT_NEAR(path.WorldPosition().x, 1, 0.05f);
    EXPECT_NEAR(path.WorldPosition().y, 1, 0.05f);  // through the middle point
    Frames(4);
    EXPECT_EQ(p.LocalScale(), glm::vec3(1));
    EXPECT_EQ(j.WorldPosition(), glm::vec3(4, 0, 0));
    EXPECT_EQ(path.WorldPosition(), glm::vec3(2, 0, 0));
}

TEST_F(TweenTest, CurveEaseIsNotSnappedToTheEnd) {
    Node& n = world.CreateNode("n");
    Curve drop;
    ASSERT_TRUE(Curve::Parse("0:0 0.5:1 1:0", drop));
    // A curve decides the end value too: at 0.5 it is 1 and y is 2, and at the end it is 0, so y
    // returns to 0 instead of snapping to the target.
    tweens.LocalMoveY(&n, 2, 1).SetEase(drop);
    Frames(4);
    EXPECT_FLOAT_EQ(n.LocalPosition().y, 2);
    Frames(4);
    EXPECT_FLOAT_EQ(n.LocalPosition().y, 0);
}

TEST_F(TweenTest, SequenceLoopsReplayCallbacksAndYoyoRunsBack) {
    Node& n = world.CreateNode("n");
    int calls = 0;
    auto seq = tweens.MakeSequence();
    // Each pass is four frames, so twelve frames play all three, and the callback at the end of a
    // pass runs in each of them.
    seq.Append(tweens.LocalMoveX(&n, 1, 0.5f).SetEase(Ease::Linear)).AppendCallback([&] { ++calls; }).SetLoops(3);
    Frames(12);
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(X(n), 1);

    Node& m = world.CreateNode("m");
    auto yoyo = tweens.MakeSequence();
    yoyo.Append(tweens.LocalMoveX(&m, 1, 0.5f).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
    // The sixth frame is halfway through the backward leg, and the eighth ends the sequence at the
    // start value.
    Frames(6);
    EXPECT_FLOAT_EQ(X(m), 0.5f);
    Frames(2);
    EXPECT_FLOAT_EQ(X(m), 0);
    EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(TweenTest, WholeSequenceEaseAndAKillFromInside) {
    Node& n = world.CreateNode("n");
    auto eased = tweens.MakeSequence();
    // The ease bends the sequence's own time: half a second of one becomes 0.75, and the linear
    // part shows the position for that time.
    eased.Append(tweens.LocalMoveX(&n, 1, 1).SetEase(Ease::Linear)).SetEase(Ease::OutQuad);
    Frames(4);
    EXPECT_FLOAT_EQ(X(n), 0.75f);
    eased.Kill();

    // A sequence killed by its own first part's completion starts nothing after it, even in one long frame.
    Node& m = world.CreateNode("m");
    auto seq = tweens.MakeSequence();
    bool secondStarted = false, seqDone = false;
    // The kill comes at 0.05 s of a 0.3 s frame, so the time left over must not start the second
    // part. The first part has already set its end value, so x is 1.
    seq.Append(tweens.LocalMoveX(&m, 1, 0.05f).OnComplete([seq]() mutable { seq.Kill(); }))
        .Append(tweens.LocalMoveX(&m, 5, 0.05f).OnStart([&] { secondStarted = true; }))
        .OnComplete([&] { seqDone = true; });
    Frames(1, 0.3f);
    EXPECT_FALSE(secondStarted);
    EXPECT_FALSE(seqDone);
    EXPECT_FLOAT_EQ(X(m), 1);
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenTest, KillingANestedTargetLeavesTheSequencePlaying) {
    Node& a = world.CreateNode("a");
    Node& b = world.CreateNode("b");
    bool done = false;
    auto seq = tweens.MakeSequence();
    seq.Append(tweens.LocalMoveX(&a, 1, 0.5f)).Join(tweens.LocalMoveX(&b, 1, 0.5f)).OnComplete([&] { done = true; });
    Frames(1);
    // A tween inside a sequence is found by its target and counted like any other. Its node stays
    // where it was, and the sequence still completes on time, even with the other part's node
    // destroyed.
    EXPECT_EQ(tweens.KillTweensOf(a), 1);
    const float ax = X(a);
    world.Destroy(b);
    Frames(6);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(X(a), ax);
}

// Kills find tweens by the target they name now: one given another target after it was made, one that names a target
// of a value it does not move, and none of a target whose tweens have all ended.
TEST_F(TweenTest, KillsFindTweensByTheTargetTheyNameNow) {
    Node& a = world.CreateNode("a");
    Node& b = world.CreateNode("b");
    // The tween still moves a, but kills now look for it under b.
    Tween moved = tweens.LocalMoveX(&a, 1, 1).SetTarget(b);
    float value = 0;
    // This one moves a plain float and names a only so that it can be killed with it.
    Tween named = tweens.To([&] { return value; }, [&](float v) { value = v; }, 1, 1).SetTarget(a);
    EXPECT_EQ(tweens.KillTweensOf(a), 1);
    EXPECT_FALSE(named.IsActive());
    EXPECT_TRUE(moved.IsActive());
    EXPECT_EQ(tweens.KillTweensOf(b), 1);
    EXPECT_FALSE(moved.IsActive());

    tweens.Scale(&a, 2, 0.25f);
    Frames(3);
    EXPECT_EQ(tweens.KillTweensOf(a), 0);
    Tween again = tweens.Scale(&a, 3, 1);
    auto seq = tweens.MakeSequence();
    seq.Append(tweens.LocalMoveX(&b, 2, 1));
    EXPECT_EQ(tweens.KillTweensOf(a), 1);
    // The part inside the sequence is the only tween left that names b, since the earlier one was
    // killed above.
    EXPECT_EQ(tweens.KillTweensOf(b), 1);
    EXPECT_FALSE(again.IsActive());
}

}  // namespace
}  // namespace vr::test
