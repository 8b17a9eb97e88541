// The level screen's coin flights into goal slot 0, which counts the level's coins once it is won: the coins a
// special fired in the bonus phase brings, and on a coin level each coin broken on the board.
#include "app/AudioMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/TileU.h"
#include "core/CoreState.h"
#include "core/CosmeticRandom.h"
#include "core/DelayCallU.h"
#include "core/ObjectPool.h"
#include "core/PlatformU.h"
#include "core/QMC.h"
#include "core/SceneObjectEx.h"
#include "core/ScreenU.h"
#include "elements/ElementSprite.h"
#include "engine/Engine.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelLogicU.h"
#include "play/flow/LevelSceneUI.h"
#include "play/pools/EffectPool.h"
#include "ui/tween/TweenKinds.h"

#include <algorithm>
#include <any>
#include <cmath>

namespace vr {
namespace {

// Flying coins draw above the board and the screen, and back in their pool's order once they land.
constexpr int kFlyingOrder = 19700;
// The two lifts add up to kFlyingOrder (9700 + 10000 = 19700), because the landing takes that
// whole sum off in one step. Change one of the three and a pooled coin goes back with a wrong draw
// order.
constexpr int kCoinLvFirstLift = 9700;
constexpr int kCoinLvSecondLift = 10000;
constexpr float kRewardCoinFlight = 1.8f;
// A tenth longer than the flight (1.8 * 1.1), the same ratio the coin-level flight uses for its
// hop.
constexpr float kRewardCoinBob = 1.98f;
constexpr float kRewardCoinStagger = 0.1f;
// Has to outlast the flight plus the coin's stagger, or the tail vanishes midway: 5.0 - 1.8 leaves
// 3.2 s, the wait of coin 32.
constexpr float kTailLife = 5.0f;
constexpr int kTailLayer = 13;
// A coin-level flight takes from 0.83 s up to 0.83 + 0.37 = 1.2 s, by its distance from the goal
// slot.
constexpr float kCoinLvShortest = 0.8333333f;
constexpr float kCoinLvSpread = 0.3666667f;

// Null while there is no engine; the caller then starts no flight.
Tweens* FrameTweens() {
    Engine* engine = CoreState::Current().GetEngine();
    return engine ? &engine->GetTweens() : nullptr;
}

// The coin's own motion starts again for this flight: its hop (a position tween) lasts the flight, and its turn
// keeps its own pace and starts after turnDelay, so that coins sent together do not turn in step.
void RestartChildTweens(Node& coin, float turnDelay, float hopDuration) {
    for (auto* tween : coin.GetAllInChildren<ui::Tween>(true)) {
        if (tween->Kind().IsA(ui::TweenPosition::StaticKind()))
            tween->duration = hopDuration;
        else
            tween->delay = turnDelay;
        // A pooled coin may still hold the end state of its last flight, so each tween is rewound
        // before it plays.
        tween->ResetToBeginning(true);
        tween->PlayForward();
    }
}

// Accepts null, since a flight can outlive its node. A node that belongs to no pool is just
// switched off.
void ReturnToPool(Node* node) {
    if (!node) return;
    if (auto* pooled = node->Get<PooledObject>(); pooled && pooled->pool.Get())
        pooled->pool.Get()->ReturnObject(*node);
    else
        node->SetActive(false);
}

}  // namespace

void LevelSceneUI::OnLevelRewardCoin(const EventArgs& args) {
    LevelLogic* logic = LevelLogic::Instance();
    // Once the level is passed its coins are settled, so a late special adds none.
    if (logic && logic->isLevelPass) return;
    if (args.empty()) return;
    // The pointer form of any_cast gives null for an argument of another type instead of throwing.
    const auto* special = std::any_cast<Ref<ElementSprite>>(&args[0]);
    ElementSprite* piece = special ? special->Get() : nullptr;
    const int n = LevelLogicU::GetSpecialSpriteToCoinCount(piece);
    if (n <= 0) return;
    const glm::vec3 at = MapU::GetTilePosition(piece->tileIndex);
    // The index staggers the burst; the sound below plays once for all of it.
    for (int i = 0; i < n; ++i) ShowAnimation(at, i);
    AudioMgr::PlaySound("Common/SFX_CoinGet");
}

// Both kinds of flight end here, so the number grows as coins arrive, not as they leave. The count
// goes up even when there is no slot to show it.
void LevelSceneUI::LandRewardCoin() {
    ++levelRewardCoin;
    if (!uiGoalItems.empty())
        if (GoalItem* slot = uiGoalItems[0].Get()) slot->SetCount(levelRewardCoin, true);
}

void LevelSceneUI::ShowAnimation(glm::vec3 position, int i) {
    EffectPool* effects = EffectPool::Instance();
    ObjectPool* pool = effects ? effects->mapRewardFlyToGoalEffect.Get() : nullptr;
    Node* coin = pool ? pool->ApplyObject(true) : nullptr;
    Tweens* tweens = FrameTweens();
    if (!coin || !tweens) return;
    // Scatters the start a little so that the coins of one burst do not lie on top of each other.
    const glm::vec3 start =
        position + glm::vec3(CosmeticRandom::Float(-0.3f, 0.3f), CosmeticRandom::Float(-0.5f, 0.5f), 0);
    GameObjectEx::AddOrder(coin, kFlyingOrder, true);
    coin->SetWorldPosition(start);
    RestartChildTweens(*coin, 0, kRewardCoinBob);
    glm::vec3 end = GetGoalSlotWorldPosition(0);
    end.z = 0;
    // The curve first dips 5 units and swings away from the goal by 30% of the horizontal
    // distance: from x = 2 to a goal at x = -3, the control point lies at x = 3.5.
    const glm::vec3 control(start.x + (start.x - end.x) * 0.3f, start.y - 5, start.z);
    // Coin 2 waits 0.2 s and so lands 2.0 s after the call.
    const float delay = static_cast<float>(i) * kRewardCoinStagger;
    Ref<Node> coinRef(coin);
    tweens
        ->To([] { return 0.0f; },
             [coinRef, start, control, end](float t) {
                 if (Node* live = coinRef.Get())
                     live->SetWorldPosition(BezierU::CalculateCubicBezierPoint(t, start, control, end));
             },
             1.0f, kRewardCoinFlight)
        .SetEase(Ease::InSine)
        .SetDelay(delay)
        .SetTarget(*coin)
        .OnComplete(*this, [this, coinRef] {
            if (Node* live = coinRef.Get()) {
                // The lift must come off before the coin is pooled, or it would pile up with each
                // reuse.
                GameObjectEx::AddOrder(live, -kFlyingOrder, true);
                ReturnToPool(live);
            }
            // Outside the check above: the coin counts even if its node is gone by now.
            LandRewardCoin();
            AudioMgr::PlaySound("Common/SFX_CoinFlyColumn");
        });
    // A glittering tail follows the coin along the same curve.
    ObjectPool* tails = effects->GetCommonParticlePool("Effects/Particle/UI/LevelScene/", "CoinFlyTail");
    Node* tail = tails ? tails->ApplyObject(true) : nullptr;
    if (!tail) return;
    tail->SetLayer(kTailLayer);
    tail->SetWorldPosition(start);
    Ref<Node> tailRef(tail);
    // A fallback for a tail whose flight did not finish; normally the tail goes back when its own
    // tween completes.
    DelayCallU::DelayCall(tail, kTailLife, [tailRef] {
        if (Node* live = tailRef.Get(); live && live->ActiveSelf()) ReturnToPool(live);
    });
    // Curve, easing, duration and delay repeat the coin's; change them in both places or the tail
    // drifts off its coin.
    tweens
        ->To([] { return 0.0f; },
             [tailRef, start, control, end](float t) {
                 if (Node* live = tailRef.Get())
                     live->SetWorldPosition(BezierU::CalculateCubicBezierPoint(t, start, control, end));
             },
             1.0f, kRewardCoinFlight)
        .SetEase(Ease::InSine)
        .SetDelay(delay)
        .SetTarget(*tail)
        .OnComplete([tailRef] { ReturnToPool(tailRef.Get()); });
}

void LevelSceneUI::OnCoinLvCoin(int32_t tileIndex) { ShowAnimationCoinLv(tileIndex); }

void LevelSceneUI::ShowAnimationCoinLv(int tileIndex) {
    Engine* engine = CoreState::Current().GetEngine();
    if (!engine) return;
    const int frame = static_cast<int>(engine->GetWorld().Clock().frame);
    // Coins that start in the same frame are numbered 0, 1, 2 and so on, which spaces out their
    // turning below.
    if (coinCollectFrame == frame) {
        ++coinCollectFrameIndex;
    } else {
        coinCollectFrame = frame;
        coinCollectFrameIndex = 0;
    }
    glm::vec3 start = MapU::GetTilePosition(tileIndex);
    start.z = 0;
    const glm::vec3 goal = GetGoalSlotWorldPosition(0);
    auto flat = [](glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a) - glm::vec2(b)); };
    // Zero means not measured yet. The distances from the two opposite corner cells are taken once
    // and kept for later flights.
    if (maxdis == 0) {
        mindis = flat(MapU::GetTilePosition(0, 0), goal);
        maxdis = flat(MapU::GetTilePosition(QMC::kRowMax, QMC::kColMax), goal);
    }
    const float range = maxdis - mindis;
    // With distances from 4 to 12, a coin 8 away gets r = 0.5 and k = 0.833 + 0.367 * 0.5, about
    // 1.02 s. Nearer than the range gives the shortest time, farther the longest.
    const float r = range != 0 ? (flat(start, goal) - mindis) / range : 0.0f;
    const float k = r < 0 ? kCoinLvShortest : kCoinLvShortest + kCoinLvSpread * std::min(r, 1.0f);

    EffectPool* effects = EffectPool::Instance();
    ObjectPool* pool = effects ? effects->mapRewardFlyToGoalEffect.Get() : nullptr;
    Node* coin = pool ? pool->ApplyObject(true) : nullptr;
    if (!coin) return;
    coin->SetWorldPosition(start);
    RestartChildTweens(*coin, static_cast<float>(coinCollectFrameIndex) / 30.0f, k * 1.1f);

    const float rise = ScreenU::PadScaledTileSizeY() * 1.3f;
    // Signed towards the goal: from x = 4 to a goal at x = 0, h is -0.6, so p3 lies at x = 3.4 and
    // p5 at 2.8. As p2, p3 and p5 are evenly spaced on one level line, the two curves join without
    // a kink.
    const float h = (start.x - goal.x) * -0.15f;
    const glm::vec3 p1 = start, p2(start.x, start.y - rise, 0), p3(start.x + h, start.y - rise, 0);
    const glm::vec3 p5 = p3 + glm::vec3(h, 0, 0), p6(goal.x, goal.y, 0);
    Tweens& tweens = engine->GetTweens();
    Ref<Node> coinRef(coin);
    // The legs take 17/60 and 43/60 of k, so together they last exactly k.
    const float firstLeg = k * 17.0f / 60.0f;
    tweens
        .To([] { return 0.0f; },
            [coinRef, p1, p2, p3](float t) {
                if (Node* live = coinRef.Get())
                    live->SetWorldPosition(BezierU::CalculateCubicBezierPoint(t, p1, p2, p3));
            },
            1.0f, firstLeg)
        .SetEase(Ease::Linear)
        .SetTarget(*coin)
        .OnComplete([coinRef] {
            if (Node* live = coinRef.Get()) GameObjectEx::AddOrder(live, kCoinLvFirstLift, true);
        });
    // Falls 15/60 of k into the second leg, well before the landing that takes both lifts off.
    After(k * 32.0f / 60.0f, [coinRef] {
        if (Node* live = coinRef.Get()) GameObjectEx::AddOrder(live, kCoinLvSecondLift, true);
    });
    // Delayed by the first leg, so it picks the coin up at p3, where that leg leaves it.
    tweens
        .To([] { return 0.0f; },
            [coinRef, p3, p5, p6](float t) {
                if (Node* live = coinRef.Get())
                    live->SetWorldPosition(BezierU::CalculateCubicBezierPoint(t, p3, p5, p6));
            },
            1.0f, k * 43.0f / 60.0f)
        .SetEase(Ease::InOutSine)
        .SetDelay(firstLeg)
        .SetTarget(*coin)
        .OnComplete(*this, [this, coinRef] {
            Node* live = coinRef.Get();
            // Unlike the bonus-phase flight, a coin whose node is gone is not counted here.
            if (!live) return;
            GameObjectEx::AddOrder(live, -kFlyingOrder, true);
            ReturnToPool(live);
            LandRewardCoin();
        });
}

}  // namespace vr
