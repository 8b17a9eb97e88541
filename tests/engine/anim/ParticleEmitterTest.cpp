#include <gtest/gtest.h>

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "support/TestLog.h"

#include <filesystem>

namespace vr::test {
namespace {

constexpr float kStep = 0.125f;

struct ParticleTest : testing::Test {
    World world;
    Tweens tweens{world};  // registers the animation kinds
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Tick(kStep);
    }
    ParticleEmitter& Emitter(std::string name = "fx") {
        Node& n = world.CreateNode(std::move(name));
        n.SetActive(false);
        auto& e = n.Add<ParticleEmitter>();
        e.rate = 0;
        e.bursts.list = {{0.0f, 10}};
        e.lifetime = {0.5f, 1.0f};
        e.speed = {1, 2};
        return e;
    }
};

TEST_F(ParticleTest, SameSeedSameParticles) {
    auto run = [](int64_t seed) {
        World w;
        Node& n = w.CreateNode("fx");
        n.SetActive(false);
        auto& e = n.Add<ParticleEmitter>();
        e.SetSeed(seed);
        e.rate = 20;
        e.startRotation = {0, 3.14f};
        n.SetActive(true);
        for (int i = 0; i < 5; ++i) w.Tick(kStep);
        std::vector<float> out;
        for (const auto& p : e.Particles()) out.insert(out.end(), {p.position.x, p.position.y, p.rotation, p.size});
        return out;
    };
    auto a = run(42), b = run(42), c = run(43);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

// Motion that nobody looked at is worked out when somebody does: the same places as an emitter looked at every
// frame, to the bit, over frames of several lengths, gravity and drag changed on the way, particles born and dying
// between the looks, and more unseen frames than the emitter keeps unworked.
TEST_F(ParticleTest, UnseenMotionComesOutAsIfSeenEveryFrame) {
    auto& seen = Emitter("twin");
    auto& unseen = Emitter("twin");
    for (auto* e : {&seen, &unseen}) {
        e->rate = 30;
        e->loop = true;
        e->lifetime = {0.2f, 3.0f};
        e->startRotation = {0, 3};
        e->spin = {-4, 4};
        e->gravity = {0.5f, -6};
        e->drag = 0.3f;
        e->GetNode().SetActive(true);
    }
    auto places = [](const ParticleEmitter& e) {
        std::vector<float> out;
        for (const auto& p : e.Particles())
            out.insert(out.end(), {p.position.x, p.position.y, p.velocity.x, p.velocity.y, p.rotation, p.age});
        return out;
    };
    for (int frame = 0; frame < 400; ++frame) {
        const float seconds = frame % 7 == 0 ? 0.05f : 1.0f / 60.0f;
        if (frame == 200)
            for (auto* e : {&seen, &unseen}) {
                e->gravity = {-1, 2};
                e->drag = 0.9f;
            }
        seen.Simulate(seconds);
        unseen.Simulate(seconds);
        ASSERT_FALSE(places(seen).empty());
        if (frame == 50 || frame == 399) {
            ASSERT_EQ(places(seen), places(unseen)) << "frame " << frame;
        }
    }
}

// A birth that nobody looks at draws its life only, and the rest when somebody looks: the same particles as an
// emitter looked at after every birth, to the bit, with a radius, in the world's space with the node moving, and
// with the settings changed between births (a later look uses the settings each was born with).
TEST_F(ParticleTest, UnseenBirthsComeOutAsIfSeenAtBirth) {
    auto& seen = Emitter("twin");
    auto& unseen = Emitter("twin");
    for (auto* e : {&seen, &unseen}) {
        e->rate = 40;
        e->loop = true;
        e->lifetime = {0.3f, 2.0f};
        e->radius = 0.7f;
        e->space = ParticleSpace::World;
        e->startSize = {0.1f, 0.6f};
        e->startRotation = {0, 3};
        e->spin = {-4, 4};
        e->colorA = {1, 0.2f, 0.4f, 1};
        e->colorB = {0.3f, 0.9f, 1, 0.5f};
        e->GetNode().SetActive(true);
    }
    auto everything = [](const ParticleEmitter& e) {
        std::vector<float> out;
        for (const auto& p : e.Particles())
            out.insert(out.end(), {p.position.x, p.position.y, p.velocity.x, p.velocity.y, p.size, p.rotation, p.spin,
                                   p.color.r, p.color.g, p.color.b, p.color.a, p.life, p.age});
        return out;
    };
    for (int frame = 0; frame < 90; ++frame) {
        for (auto* e : {&seen, &unseen}) {
            e->GetNode().SetLocalPosition(glm::vec3(0.1f * static_cast<float>(frame), 2, 0));
            e->GetNode().SetLocalRotation(static_cast<float>(frame) * 3);
            if (frame == 30) {
                e->angle = 10;
                e->spread = 40;
                e->speed = {3, 5};
                e->radius = 0;
                e->colorB = {0, 0, 0, 1};
            }
            if (frame == 60) e->space = ParticleSpace::Local;
            e->Simulate(1.0f / 60.0f);
        }
        ASSERT_FALSE(everything(seen).empty());
    }
    EXPECT_EQ(everything(seen), everything(unseen));
}

// Each particle ages by every step from its birth and goes once its own life is over, whoever was born with it; the
// living keep the order they were born in. Checked against a list that ages and ends each particle by itself, over
// steps of several lengths, a rate and bursts that make particles of many ages at once.
TEST_F(ParticleTest, EachParticleLivesItsOwnLifeInBirthOrder) {
    auto& e = Emitter();
    e.rate = 40;
    e.loop = true;
    e.duration = 0.6f;
    e.bursts.list = {{0.0f, 12}, {0.3f, 7}};
    e.lifetime = {0.1f, 0.9f};
    e.GetNode().SetActive(true);
    struct Lived {
        float age;
        float life;
    };
    std::vector<Lived> expected;
    size_t ended = 0;
    for (int frame = 0; frame < 300; ++frame) {
        const float seconds = frame % 5 == 0 ? 0.04f : 1.0f / 60.0f;
        e.Simulate(seconds);
        for (auto& p : expected) p.age += seconds;
        ended += static_cast<size_t>(std::erase_if(expected, [](const Lived& p) { return p.age >= p.life; }));
        const auto particles = e.Particles();
        ASSERT_GE(particles.size(), expected.size()) << "frame " << frame;
        for (size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(particles[i].life, expected[i].life) << "frame " << frame << ", particle " << i;
            ASSERT_EQ(particles[i].age, expected[i].age) << "frame " << frame << ", particle " << i;
        }
        for (size_t i = expected.size(); i < particles.size(); ++i) {
            EXPECT_EQ(particles[i].age, seconds) << "born in this step";
            expected.push_back({particles[i].age, particles[i].life});
        }
    }
    EXPECT_GT(ended, 100u) << "many ended while others of their step lived on";
}

// Particles whose life is over while nobody looks stay counted out until somebody does: an emitter looked at now and
// then holds the same living, in the same order, as one looked at every frame, with the cap counting only the living
// (a rate that keeps the emitter at its cap while many have died since the last look), and both end on one frame.
TEST_F(ParticleTest, WhatDiesUnseenLeavesTheSameLivingAsALookEveryFrame) {
    auto& seen = Emitter("twin");
    auto& unseen = Emitter("twin");
    for (auto* e : {&seen, &unseen}) {
        e->rate = 90;
        e->duration = 2.5f;
        e->bursts.list = {{0.0f, 30}, {1.2f, 25}};
        e->maxParticles = 60;
        e->lifetime = {0.05f, 1.1f};
        e->GetNode().SetActive(true);
    }
    auto everything = [](const ParticleEmitter& e) {
        std::vector<float> out;
        for (const auto& p : e.Particles()) out.insert(out.end(), {p.life, p.age, p.position.x, p.position.y});
        return out;
    };
    int looks = 0;
    for (int frame = 0; frame < 300; ++frame) {
        const float seconds = frame % 9 == 0 ? 0.07f : 1.0f / 60.0f;
        seen.Simulate(seconds);
        unseen.Simulate(seconds);
        const auto living = everything(seen);
        ASSERT_EQ(seen.IsAlive(), unseen.IsAlive()) << "frame " << frame;
        if (frame % 37 == 0 || !seen.IsAlive()) {
            ASSERT_EQ(living, everything(unseen)) << "frame " << frame;
            ++looks;
        }
        if (!seen.IsAlive()) break;
    }
    EXPECT_FALSE(seen.IsAlive()) << "the effect ends";
    EXPECT_GT(looks, 3);
}

TEST_F(ParticleTest, RateBurstsAndCap) {
    auto& e = Emitter();
    e.rate = 8;
    e.duration = 1;
    e.bursts.list = {{0.0f, 5}, {0.5f, 3}};
    e.lifetime = {5, 5};
    e.GetNode().SetActive(true);
    Frames(3);
    EXPECT_EQ(e.Particles().size(), 5u + 3u);  // 0.375 s of rate 8 and the first burst
    Frames(5);
    EXPECT_EQ(e.Particles().size(), 5u + 3u + 8u);
    EXPECT_FALSE(e.IsEmitting());
    e.maxParticles = 16;
    e.Play();
    Frames(1);
    EXPECT_EQ(e.Particles().size(), 16u);
}

TEST_F(ParticleTest, FinishedEmitterHidesItselfOrCallsBack) {
    auto& hidden = Emitter("a");
    hidden.GetNode().SetActive(true);
    Frames(3);
    EXPECT_TRUE(hidden.GetNode().ActiveSelf());
    Frames(6);
    EXPECT_FALSE(hidden.GetNode().ActiveSelf());

    auto& pooled = Emitter("b");
    int returned = 0;
    pooled.SetFinishedCallback(OwnedCallback<ParticleEmitter&>([&](ParticleEmitter&) { ++returned; }));
    pooled.GetNode().SetActive(true);
    Frames(10);
    EXPECT_EQ(returned, 1);
    EXPECT_TRUE(pooled.GetNode().ActiveSelf());

    // Taken again from its pool, it replays from the start.
    pooled.GetNode().SetActive(false);
    pooled.GetNode().SetActive(true);
    EXPECT_TRUE(pooled.IsEmitting());
    Frames(10);
    EXPECT_EQ(returned, 2);

    auto& doomed = Emitter("c");
    doomed.whenDone = ParticleFinish::Destroy;
    doomed.GetNode().SetActive(true);
    Ref<Node> node(doomed.GetNode());
    Frames(10);
    EXPECT_FALSE(node);

    auto& looping = Emitter("d");
    looping.loop = true;
    looping.GetNode().SetActive(true);
    Frames(20);
    EXPECT_TRUE(looping.GetNode().ActiveSelf());
    looping.Stop(true);
    EXPECT_TRUE(looping.Particles().empty());
}

// Done with nothing alive, an emitter that keeps its node waits out of the frame loop; a play, with its node never
// hidden, brings it back to emit and finish again. A stopped loop stays in the loop, as a change of its settings may
// still finish it.
TEST_F(ParticleTest, DoneEmitterRestsUntilPlayedAgain) {
    auto& kept = Emitter("k");
    kept.whenDone = ParticleFinish::Keep;
    int finished = 0;
    kept.GetNode().SetActive(true);
    Frames(10);
    EXPECT_TRUE(kept.Resting());
    EXPECT_TRUE(kept.GetNode().ActiveSelf());
    kept.SetFinishedCallback(OwnedCallback<ParticleEmitter&>([&](ParticleEmitter&) { ++finished; }));
    kept.Play();
    EXPECT_FALSE(kept.Resting());
    Frames(1);
    EXPECT_EQ(kept.Particles().size(), 10u);
    Frames(9);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(kept.Resting());

    auto& looping = Emitter("l");
    looping.loop = true;
    looping.GetNode().SetActive(true);
    Frames(2);
    looping.Stop(true);
    Frames(2);
    EXPECT_FALSE(looping.Resting());
    looping.loop = false;
    Frames(1);
    EXPECT_FALSE(looping.GetNode().ActiveSelf());
}

TEST_F(ParticleTest, WorldParticlesStayWhereTheyWereBorn) {
    auto& local = Emitter("l");
    auto& inWorld = Emitter("w");
    inWorld.space = ParticleSpace::World;
    for (auto* e : {&local, &inWorld}) {
        e->speed = {0, 0};
        e->GetNode().SetLocalPosition(glm::vec3(3, 0, 0));
        e->GetNode().SetActive(true);
    }
    Frames(1);
    for (auto* e : {&local, &inWorld}) e->GetNode().SetLocalPosition(glm::vec3(-3, 0, 0));
    EXPECT_FLOAT_EQ(local.Particles()[0].position.x, 0);    // in the node's space: moves with it
    EXPECT_FLOAT_EQ(inWorld.Particles()[0].position.x, 3);  // in the world's: left behind
}

TEST_F(ParticleTest, QuadsFollowSizeAndColourOverLife) {
    auto& e = Emitter();
    e.speed = {0, 0};
    e.startSize = {2, 2};
    e.lifetime = {1, 1};
    e.bursts.list = {{0.0f, 1}};
    e.endColor = glm::vec4(1, 0, 0, 1);
    ASSERT_TRUE(Curve::Parse("0:1 1:0", e.sizeOverLife));
    e.GetNode().SetActive(true);
    Frames(4);
    std::vector<TexturedQuad> quads;
    e.BuildQuads(Rect{{0, 0}, {1, 1}}, glm::vec2(1, 0.5f), quads);
    ASSERT_EQ(quads.size(), 1u);
    // Half its life: half its size (1 wide, 0.5 high for this picture's shape), halfway to red.
    EXPECT_NEAR(quads[0].corners[2].x - quads[0].corners[0].x, 1.0f, 1e-5f);
    EXPECT_NEAR(quads[0].corners[2].y - quads[0].corners[0].y, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(quads[0].colors[0].g, 0.5f);
}

TEST_F(ParticleTest, KitEffectsBuildFromTheirTemplates) {
    // The build folder links the source assets beside the programs.
    const auto assetsRoot = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    AssetStore assets({assetsRoot});
    Templates templates(world, assets);
    Node* burst = templates.InstantiateNow("fx/Burst", nullptr);
    Node* sparkle = templates.InstantiateNow("fx/Sparkle", nullptr);
    ASSERT_NE(burst, nullptr);
    ASSERT_NE(sparkle, nullptr);
    auto* rays = burst->Find("Rays");
    ASSERT_NE(rays, nullptr);
    EXPECT_TRUE(burst->Get<ClipPlayer>()->IsPlaying("show"));
    Frames(2);
    EXPECT_GT(rays->LocalScale().x, 0.5f);
    EXPECT_FALSE(burst->Get<ParticleEmitter>()->Particles().empty());
    Frames(12);
    EXPECT_FALSE(burst->ActiveSelf());
    EXPECT_FALSE(sparkle->ActiveSelf());
}

}  // namespace
}  // namespace vr::test
