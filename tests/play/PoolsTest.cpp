#include "core/ObjectPool.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ParticleEmitter.h"
#include "play/PlayBoard.h"
#include "support/TestLog.h"

#include <algorithm>
#include <vector>

namespace vr {
namespace {

class PoolsTest : public test::PlayBoardTest {
protected:
    size_t PoolCount() { return pools_->GetNode().GetAllInChildren<ObjectPool>(true).size(); }

    // A one-cell board whose carpet effects, animated and without particles, have been warmed.
    ObjectPool* CarpetPool() {
        Board({"."});
        effects_->SetGroundSpinePool(GroundType::Carpet);
        WaitForPools();
        return effects_->GetGroundParticlePool(GroundType::Carpet);
    }

    void WaitForPools() {
        for (int frame = 0; frame < 10 && !effects_->IsAllPoolInited(); ++frame) app_.Frames(1);
    }
};

TEST_F(PoolsTest, AKindIsLoadedOnceHoweverOftenItIsWarmedWhileItsLoadIsPending) {
    Board({"."});
    const size_t before = PoolCount();
    pools_->SetFlexPrefabsPool(static_cast<int32_t>(FlexElementType::Jewel_Green));
    pools_->SetFlexPrefabsPool(static_cast<int32_t>(FlexElementType::Jewel_Green));
    EXPECT_EQ(PoolCount(), before + 1);
    for (int frame = 0; frame < 10 && !pools_->IsAllPoolInited(); ++frame) app_.Frames(1);
    EXPECT_TRUE(pools_->IsAllPoolInited());
    ObjectPool* warmed = pools_->GetFlexSpritePool(FlexElementType::Jewel_Green);
    ASSERT_NE(warmed, nullptr);
    EXPECT_NE(warmed->prefab, nullptr);
    EXPECT_EQ(PoolCount(), before + 1) << "the get found the warmed pool";
}

TEST_F(PoolsTest, AFailedWarmIsLoggedAndStillLetsTheBoardStart) {
    Board({"."});
    test::ExpectLoggedErrors(
        {"Prefabs/Element/Flex/Bird/Bird 路径不存在", "预加载资源失败 检查路径：Prefabs/Element/Flex/Bird/Bird"});
    pools_->SetFlexPrefabsPool(static_cast<int32_t>(FlexElementType::Bird));
    for (int frame = 0; frame < 10 && !pools_->IsAllPoolInited(); ++frame) app_.Frames(1);
    EXPECT_TRUE(pools_->IsAllPoolInited());
}

TEST_F(PoolsTest, AGetWhileAWarmIsPendingMakesItsOwnPoolUntilTheWarmArrives) {
    Board({"."});
    pools_->SetFlexPrefabsPool(static_cast<int32_t>(FlexElementType::Jewel_Pink));
    ObjectPool* first = pools_->GetFlexSpritePool(FlexElementType::Jewel_Pink);
    ASSERT_NE(first, nullptr);
    Node* taken = first->ApplyObject(true);
    ASSERT_NE(taken, nullptr);
    for (int frame = 0; frame < 10 && !pools_->IsAllPoolInited(); ++frame) app_.Frames(1);
    ObjectPool* second = pools_->GetFlexSpritePool(FlexElementType::Jewel_Pink);
    EXPECT_NE(second, first) << "the warmed pool took the entry";
    taken->Get<ElementSprite>()->MarkDestryAndReturnPool();
    EXPECT_EQ(first->IdleCount(), 1u) << "a piece goes back to the pool it came from";
}

TEST_F(PoolsTest, AnEffectThatWasNotWarmedStillPlaysAndSaysSo) {
    Board({"."});
    test::ExpectLoggedErrors({"was not warmed"});
    ObjectPool* pool = effects_->GetFlexParticlePool(FlexElementType::Jewel_Red);
    ASSERT_NE(pool, nullptr);
    EXPECT_NE(pool->prefab, nullptr);
    Node* effect = EffectPool::Spawn(pool, glm::vec3(1, 2, 0));
    ASSERT_NE(effect, nullptr);
    app_.Seconds(1);
    EXPECT_FALSE(effect->ActiveSelf()) << "done, it went back to its pool";
    EXPECT_EQ(pool->IdleCount(), 1u);
}

// A matched piece hides in the frame its burst is spawned, so the burst must be drawn in that frame too: a frame of
// empty cell between the piece and its shards reads as the piece blinking out.
TEST_F(PoolsTest, ABurstShowsItsParticlesInTheFrameItIsSpawned) {
    Board({"."});
    effects_->SetFlexParticlePool(std::string_view("Jewel/RedShatterParticle"));
    WaitForPools();
    ObjectPool* pool = effects_->GetFlexParticlePool(std::string_view("Jewel/RedShatterParticle"));
    ASSERT_NE(pool, nullptr);
    Node* effect = EffectPool::Spawn(pool, glm::vec3(1, 2, 0));
    ASSERT_NE(effect, nullptr);
    size_t particles = 0;
    for (ParticleEmitter* emitter : effect->GetAllInChildren<ParticleEmitter>(false))
        particles += emitter->Particles().size();
    if (auto* own = effect->Get<ParticleEmitter>()) particles += own->Particles().size();
    EXPECT_GT(particles, 0u) << "no frame has passed, and the shards are out";
}

// A burst of one emitter and a burst of two: each goes back to its pool once, when its last emitter is done, and
// again after its next spawn.
TEST_F(PoolsTest, ASpawnedEffectGoesBackOnceItsLastEmitterIsDoneUseAfterUse) {
    Board({"."});
    constexpr std::string_view kOne = "Jewel/RedShatterParticle";
    constexpr std::string_view kTwo = "Total/MagicBoxParticle_Birth";
    effects_->SetFlexParticlePool(kOne);
    effects_->SetTerrianParticlePool(kTwo);
    WaitForPools();
    for (ObjectPool* pool : {effects_->GetFlexParticlePool(kOne), effects_->GetTerrianParticlePool(kTwo)}) {
        ASSERT_NE(pool, nullptr);
        for (int use = 0; use < 2; ++use) {
            Node* effect = EffectPool::Spawn(pool, glm::vec3(0));
            ASSERT_NE(effect, nullptr);
            std::vector<ParticleEmitter*> emitters = effect->GetAllInChildren<ParticleEmitter>(false);
            const size_t idle = pool->IdleCount();
            for (int frame = 0; frame < 600 && effect->ActiveSelf(); ++frame) {
                const bool allDone = std::ranges::none_of(emitters, [](auto* e) { return e->IsAlive(); });
                EXPECT_FALSE(allDone) << pool->prefabPath << ": still out with every emitter done";
                app_.Frames(1);
            }
            EXPECT_FALSE(effect->ActiveSelf()) << pool->prefabPath << ", use " << use;
            EXPECT_TRUE(std::ranges::none_of(emitters, [](auto* e) { return e->IsAlive(); }))
                << pool->prefabPath << ": back before its last emitter was done";
            EXPECT_EQ(pool->IdleCount(), idle + 1) << pool->prefabPath << ", use " << use;
            EXPECT_EQ(emitters.size(), pool == effects_->GetTerrianParticlePool(kTwo) ? 2u : 1u);
        }
    }
}

TEST_F(PoolsTest, AnAnimatedEffectWithoutParticlesGoesBackWhenItsClipEnds) {
    ObjectPool* pool = CarpetPool();
    ASSERT_NE(pool, nullptr);
    Node* rug = EffectPool::Spawn(pool, glm::vec3(0));
    ASSERT_NE(rug, nullptr);
    auto* clips = rug->GetInChildren<ClipPlayer>(true);
    ASSERT_NE(clips, nullptr);
    ASSERT_TRUE(clips->HasClip("active5"));
    clips->Play("active5", {.normalizedTime = 0});
    app_.Seconds(0.2f);
    EXPECT_TRUE(rug->ActiveSelf()) << "still rolling out";
    app_.Seconds(1);
    EXPECT_FALSE(rug->ActiveSelf()) << "played out, it went back to its pool";
    EXPECT_EQ(pool->IdleCount(), 1u);
    EXPECT_EQ(EffectPool::Spawn(pool, glm::vec3(0)), rug) << "and the next spread takes it again";
}

// The watch that sends an animated effect back belongs to the use it was spawned for: one handed back early and
// taken again by a holder that keeps it after its clip is not sent back under that holder, and one whose clip plays
// round is left to its player rather than looked at for ever.
TEST_F(PoolsTest, AnAnimatedEffectIsWatchedOnlyInItsOwnUseAndNotWhileItLoops) {
    ObjectPool* pool = CarpetPool();
    ASSERT_NE(pool, nullptr);
    Node* rug = EffectPool::Spawn(pool, glm::vec3(0));
    ASSERT_NE(rug, nullptr);
    auto* clips = rug->GetInChildren<ClipPlayer>(true);
    ASSERT_NE(clips, nullptr);
    clips->Play("active5", {.normalizedTime = 0});
    pool->ReturnObject(*rug);
    ASSERT_EQ(pool->ApplyObject(true), rug) << "taken again at once";
    clips->Play("active5", {.normalizedTime = 0});
    app_.Seconds(2);
    EXPECT_TRUE(rug->ActiveSelf()) << "its new holder hands it back, not the earlier use's watch";
    pool->ReturnObject(*rug);

    const size_t calls = GetWorld().Calls().Count();
    ASSERT_EQ(EffectPool::Spawn(pool, glm::vec3(0)), rug);
    clips->Play("active5", {.normalizedTime = 0, .loop = true});
    app_.Seconds(2);
    EXPECT_TRUE(rug->ActiveSelf()) << "a clip that plays round never ends";
    EXPECT_EQ(GetWorld().Calls().Count(), calls) << "and nothing keeps looking at it";
}

TEST_F(PoolsTest, AKindAndANameThatMatchShareOneEffectPool) {
    Board({"."});
    effects_->SetFlexParticlePool(FlexElementType::Jewel_Blue);
    WaitForPools();
    ObjectPool* byKind = effects_->GetFlexParticlePool(FlexElementType::Jewel_Blue);
    ASSERT_NE(byKind, nullptr);
    EXPECT_EQ(byKind->prefabPath, "Effects/Particle/Element/Flex/Jewel/Jewel_Blue_Disappear");
    EXPECT_EQ(effects_->GetFlexParticlePool(std::string_view("Jewel_Blue")), byKind);
}

TEST_F(PoolsTest, ALevelsFixedPoolsAllArriveAndAnInitAgainOnlyWarmsThem) {
    Board({"."});
    pools_->Init();
    effects_->Init();
    for (int frame = 0; frame < 20 && !(pools_->IsAllPoolInited() && effects_->IsAllPoolInited()); ++frame)
        app_.Frames(1);
    ASSERT_TRUE(pools_->IsAllPoolInited() && effects_->IsAllPoolInited());
    for (const Ref<ObjectPool>* pool :
         {&pools_->TileBgPool, &pools_->lightBgTilePool, &effects_->mapGridTileHighLight,
          &effects_->mapRewardFlyToGridEffect, &effects_->mapRewardFlyToGoalEffect, &effects_->boosterStartEffect,
          &effects_->itemExchange_Select, &effects_->itemExchange_Target}) {
        ASSERT_TRUE(*pool);
        EXPECT_NE((*pool)->prefab, nullptr) << (*pool)->prefabPath;
    }
    ObjectPool* highlight = effects_->mapGridTileHighLight.Get();
    effects_->Init();
    EXPECT_EQ(effects_->mapGridTileHighLight.Get(), highlight);
}

// A copy handed out and given back where it was used (an effect flown onto a canvas that outlives the level) waits
// there, outside the pool holder's tree: the level scene's end tears every pool down and takes such copies with it,
// although by then the whole scene is marked as going.
TEST_F(PoolsTest, TheLevelsEndTearsItsPoolsDownWithTheCopiesGivenBackOutsideThem) {
    Board({"."});
    effects_->Init();
    WaitForPools();
    ObjectPool* effectPool = effects_->mapGridTileHighLight.Get();
    ObjectPool* piecePool = pools_->GetFlexSpritePool(FlexElementType::Jewel_Green);
    ASSERT_NE(effectPool, nullptr);
    ASSERT_NE(piecePool, nullptr);
    Node& elsewhere = GetWorld().PersistentRoot().AddChild("OutlivesTheLevel");
    std::vector<Ref<Node>> givenBack;
    for (ObjectPool* pool : {effectPool, piecePool}) {
        Node* copy = pool->ApplyObject(true);
        ASSERT_NE(copy, nullptr);
        copy->SetParent(&elsewhere);
        pool->ReturnObject(*copy);
        givenBack.emplace_back(*copy);
    }
    GetWorld().Destroy(logic_->GetNode());
    app_.Frames(1);
    for (const Ref<Node>& copy : givenBack) EXPECT_FALSE(copy) << "a copy given back outside its pool outlived it";
    EXPECT_EQ(elsewhere.ChildCount(), 0u);
}

// A level played again takes the effects its last play made from idle instances made while its pools were warmed,
// in the order they were made in play; another level makes its own in play, as the first play did.
TEST_F(PoolsTest, ALevelPlayedAgainFindsTheEffectsItsLastPlayMadeWaitingAndAnotherLevelDoesNot) {
    constexpr std::string_view kShatter = "Jewel/RedShatterParticle";
    constexpr int kMade = 3;
    const auto play = [this, kShatter](int levelId) {
        auto level = test::BoardLevel({"N"});
        level->levelId = levelId;
        LevelScene(level);
        effects_->Init();
        effects_->SetFlexParticlePool(kShatter);
        WaitForPools();
        return effects_->GetFlexParticlePool(kShatter);
    };
    const auto end = [this] {
        GetWorld().Destroy(logic_->GetNode());
        app_.Frames(1);
    };
    ObjectPool* first = play(7);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->IdleCount(), 0u) << "a first play makes its effects as it needs them";
    for (int i = 0; i < kMade; ++i) ASSERT_NE(EffectPool::Spawn(first, glm::vec3(0)), nullptr);
    end();

    ObjectPool* again = play(7);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->IdleCount(), static_cast<size_t>(kMade));
    for (const auto& child : again->GetNode().Children()) EXPECT_FALSE(child->ActiveSelf()) << "they wait unseen";
    std::vector<const Node*> taken;
    for (int i = 0; i < kMade; ++i) taken.push_back(EffectPool::Spawn(again, glm::vec3(0)));
    ASSERT_EQ(again->GetNode().Children().size(), static_cast<size_t>(kMade)) << "none made in play";
    for (int i = 0; i < kMade; ++i)
        EXPECT_EQ(again->GetNode().Children()[static_cast<size_t>(i)].get(), taken[static_cast<size_t>(i)]);
    end();

    ObjectPool* other = play(8);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->IdleCount(), 0u) << "another level forgets what the last one made";
}

// A level played again finds the pieces its last play made waiting idle in their pools once they are warmed, where
// its cascades made them from their templates; another level makes its own in play, as the first play did.
TEST_F(PoolsTest, ALevelPlayedAgainFindsThePiecesItsLastPlayMadeWaitingAndAnotherLevelDoesNot) {
    constexpr FlexElementType kJewel = FlexElementType::Jewel_Pink;
    constexpr size_t kMade = 4;
    const auto play = [this](int levelId) {
        auto level = test::BoardLevel({"N"});
        level->levelId = levelId;
        LevelScene(level);
        pools_->Init();
        pools_->SetFlexPrefabsPool(static_cast<int32_t>(kJewel));
        for (int frame = 0; frame < 10 && !pools_->IsAllPoolInited(); ++frame) app_.Frames(1);
        app_.Frames(1);
        return pools_->GetFlexSpritePool(kJewel);
    };
    const auto end = [this] {
        GetWorld().Destroy(logic_->GetNode());
        app_.Frames(1);
    };
    ObjectPool* first = play(7);
    ASSERT_NE(first, nullptr);
    const size_t warmedAlone = first->GetNode().Children().size();
    ASSERT_LT(warmedAlone, kMade) << "a first play makes its pieces as it needs them";
    std::vector<Node*> taken;
    for (size_t i = 0; i < kMade; ++i) taken.push_back(first->ApplyObject(true));
    ASSERT_EQ(first->GetNode().Children().size(), kMade);
    first->ReturnObject(*taken.back());  // one back in the pool, the others still on the board at the end
    end();

    ObjectPool* again = play(7);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->IdleCount(), kMade) << "every piece the last play made waits idle";
    for (const auto& child : again->GetNode().Children()) EXPECT_FALSE(child->ActiveSelf()) << "they wait unseen";
    // The first taken is the one the pool warms itself a frame ahead, as in the first play; each made ahead of play
    // stands last as it is taken, as one made then would.
    for (size_t i = 0; i < kMade; ++i) {
        Node* piece = again->ApplyObject(true);
        ASSERT_NE(piece, nullptr);
        if (i > 0) {
            EXPECT_EQ(piece, again->GetNode().Children().back().get()) << "piece " << i;
        }
    }
    EXPECT_EQ(again->GetNode().Children().size(), kMade) << "none made in play";
    end();

    ObjectPool* other = play(8);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetNode().Children().size(), warmedAlone) << "another level forgets what the last one made";
}

}  // namespace
}  // namespace vr
