// Goal items flying from the board to their slot on the goal panel: a stagger, a curve that swings down and aside
// before it climbs, a soft shadow on a lower curve, and per-kind scaling. An item counts as landed only on arrival.
#include "app/tables/BoardTables.h"
#include "board/level/LevelConfig.h"
#include "board/level/LevelRecords.h"
#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "core/ObjectPool.h"
#include "core/ObserverMgr.h"
#include "core/PlatformU.h"
#include "core/ScreenU.h"
#include "engine/Engine.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelSceneUI.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"
#include "play/pools/TilePool.h"
#include "ui/tween/TweenEx.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vr {
namespace {

// With kMaxStagger this caps the wait: the third queued item waits 2 * 0.05 = 0.1 s, and from the
// sixth on each waits 0.25 s.
constexpr float kStaggerSeconds = 0.05f;
constexpr int kMaxStagger = 5;
// Equals the default rise of 0.3333 s plus fall of 0.5 s in RiseAndFall, and the length of the
// turn out and back, so on a plain flight all of these end together.
constexpr float kPlainFlight = 0.8333333f;
constexpr float kShortFlight = 0.6333333f;
constexpr float kBreadLeadIn = 0.2f;
constexpr int kShadowLayer = 13;
constexpr int kShadowOrder = 20999;
constexpr int kBreadShadowOrder = 4000;
constexpr float kShadowAlpha = 30.0f / 255.0f;

// In each pair x belongs to the shadow and y to the flying item. The divisor applies to the item's
// end scale only; the shadow uses end.x as it is.
struct FlightScale {
    glm::vec2 base{0.62f, 1.0f};  // shadow start scale, object base
    glm::vec2 peak{};
    glm::vec2 end{};
    float divisor = 0.8f;
};

// Gives the start, peak and end scales for a kind. Kinds without a case get a peak of 1.2 times
// the base, an end back at the base and a divisor of 0.8.
FlightScale ScaleFor(LevelCollectType type) {
    // The end scale is a multiple of the peak when endFromPeak is set, otherwise of the base. For
    // Key the item goes from base 0.52 to peak 0.52 * 1.2 = 0.624 and ends at 0.624 * 1.2 =
    // 0.7488; for Train it peaks at 0.65 * 1.2 = 0.78 and ends at 0.65 again.
    auto make = [](glm::vec2 p, glm::vec2 peakMul, float endMul, bool endFromPeak, float divisor) {
        FlightScale s;
        s.base = p;
        s.peak = peakMul * p;
        s.end = endMul * (endFromPeak ? s.peak : p);
        s.divisor = divisor;
        return s;
    };
    const glm::vec2 plain(0.62f, 1.0f);
    switch (type) {
        case LevelCollectType::Bird:
            return make(plain, {1.287f, 1.1f}, 0.9f * 0.86f, true, 1);
        case LevelCollectType::Rozuz:
            return make({0.5805f, 0.645f}, glm::vec2(1.4f), 0.8f * 1.05f, true, 0.8f);
        case LevelCollectType::Candlestick:
            return make({0.639f, 0.71f}, glm::vec2(1.3f), 0.9f, true, 1);
        case LevelCollectType::Diamand:
            return make({0.495f, 0.55f}, glm::vec2(1.35f), 1.1f, true, 0.8f);
        case LevelCollectType::PhoneCall:
            return make({0.468f, 0.52f}, glm::vec2(1.6f), 0.92f, true, 0.8f);
        case LevelCollectType::Shoe:
            return make(plain, {1.54f, 1.1f}, 0.9f * 0.68f, true, 1);
        case LevelCollectType::StoneCat:
            return make(plain, {1.1132f, 0.968f}, 0.9f * 0.85f, true, 1);
        case LevelCollectType::BottleBox:
            return make({0.585f, 0.65f}, glm::vec2(1.35f), 1, true, 0.8f);
        case LevelCollectType::Photo:
            return make({1.26f, 1.4f}, glm::vec2(1.55f), 0.7f, true, 0.8f);
        case LevelCollectType::Origami:
            return make({0.441f, 0.63f}, glm::vec2(1.8000001f), 0.8f, true, 1);
        case LevelCollectType::CandyJar:
            return make({0.558f, 0.62f}, glm::vec2(1.1f), 1, true, 1);
        case LevelCollectType::Key:
            return make({0.468f, 0.52f}, glm::vec2(1.2f), 1.2f, true, 1);
        case LevelCollectType::SmallCandy:
            return make({0.585f, 0.65f}, glm::vec2(1.4f), 0.92f, true, 0.8f);
        case LevelCollectType::Train:
            return make({0.585f, 0.65f}, glm::vec2(1.2f), 1, false, 1);
        case LevelCollectType::CannedSoda:
            return make(plain, glm::vec2(1.2f), 1, false, 1);
        case LevelCollectType::PaintCan:
            return make(plain, glm::vec2(1.2f), 0.88f, false, 1);
        default:
            return make(plain, glm::vec2(1.2f), 1, false, 0.8f);
    }
}

// The teddy's two trails of sparkles, drawn along its flight.
constexpr std::array<std::string_view, 2> kTeddyTrails{"ShoeBox/ShoeBoxTrailParticle2",
                                                       "ShoeBox/ShoeBoxTrailParticle3"};

// Keeps the pool beside the node, because each trail comes from its own pool and must go back
// there. An entry with both refs empty means no trail.
struct Trail {
    Ref<Node> node;
    Ref<ObjectPool> pool;
};

// A missing pool or node leaves that entry empty and the other trail still starts; the flight and
// EndTrails skip empty entries.
std::array<Trail, 2> StartTeddyTrails(glm::vec3 at) {
    std::array<Trail, 2> trails;
    EffectPool* effects = EffectPool::Instance();
    if (!effects) return trails;
    for (size_t i = 0; i < kTeddyTrails.size(); ++i) {
        ObjectPool* pool = effects->GetBarrierParticlePool(kTeddyTrails[i]);
        Node* made = pool ? pool->ApplyObject(true) : nullptr;
        if (!made) continue;
        made->SetWorldPosition(at);
        if (auto* emitter = made->Get<ParticleEmitter>()) {
            // A pooled emitter can still hold particles from its last use, so it is cleared before
            // it plays at the new place.
            emitter->Clear();
            emitter->Play();
        }
        trails[i] = {Ref<Node>(*made), Ref<ObjectPool>(*pool)};
    }
    return trails;
}

// Only nodes that are still active go back, so one already switched off is not returned to its
// pool a second time.
void EndTrails(const std::array<Trail, 2>& trails) {
    for (const Trail& trail : trails)
        if (Node* node = trail.node.Get(); node && trail.pool && node->ActiveSelf()) trail.pool->ReturnObject(*node);
}

// The flight time split into the climb to the peak scale and the settle to the end scale.
std::pair<float, float> RiseAndFall(LevelCollectType type, float d) {
    // The two parts add up to d in every case, given the two flight lengths used here. The default
    // fixed pair fits only the plain flight; a shorter one is split 2 to 3, so Shoe at 0.6333 s
    // gets about 0.2533 s and 0.38 s.
    switch (type) {
        case LevelCollectType::Rozuz:
        case LevelCollectType::Candlestick:
        case LevelCollectType::Diamand:
        case LevelCollectType::StoneCat:
        case LevelCollectType::Photo:
        case LevelCollectType::Origami:
        case LevelCollectType::CandyJar:
        case LevelCollectType::CannedSoda:
            return {2 * d / 3, d / 3};
        case LevelCollectType::PhoneCall:
            return {3 * d / 4, d / 4};
        case LevelCollectType::Key:
            return {d / 2, d / 2};
        case LevelCollectType::SmallCandy:
            return {d / 5, 4 * d / 5};
        default:
            return d < kPlainFlight ? std::pair{2 * d / 5, 3 * d / 5} : std::pair{0.33333334f, 0.5f};
    }
}

}  // namespace

// Raised when a flight starts and lowered on landing. The entry stays at zero afterwards, so later
// flights of the kind take the first branch.
void LevelLogic::AddFlyingCountDic(LevelCollectType collectType) {
    const int key = static_cast<int>(collectType);
    if (int* flying = flyingCountDic.Find(key))
        ++*flying;
    else
        flyingCountDic.Set(key, 1);
}

// Recomputes isNeedTipAimStatus from what is still to be collected. Coin levels, and a call before
// the level config is set, leave the flag as it was.
void LevelLogic::UpdateGoalChanged(bool isAllLevelTargetFinish) {
    if (!levelConfig || levelConfig->levelDifficultyType == LevelDifficultyType::Coin) return;
    if (isAllLevelTargetFinish) {
        isNeedTipAimStatus = false;
        ClearAllTips();
        return;
    }
    // Aim hints point at the last few goal pieces, when every open goal's element allows them.
    bool wanted = false;
    // Sums the need over the open goals and gives up once it passes targetTipsCount. With a limit
    // of 5, needs of 3 and 2 still allow hints, while 3 and 4 make 7 and switch them off. A total
    // equal to the limit is allowed.
    int left = 0;
    for (const auto& goal : levelConfig->levelTargetConfig->levelTargetList) {
        if (!goal) continue;
        const int need = LevelTargetMgr::GetNeedCollectCount(goal->collectType, false);
        if (need < 1) continue;
        left += need;
        if (left > targetTipsCount) {
            isNeedTipAimStatus = false;
            return;
        }
        std::string voId;
        // A goal that needs no aim tip has no say in the flag, but its pieces are already in the
        // total above.
        if (!LevelTargetUI::IsNeedTopAimTips(goal->collectType, voId)) continue;
        const auto* row = ElementExcel::Instance().items.Find(voId);
        if (!row || !*row) {
            wanted = false;
            continue;
        }
        // One open goal whose element row forbids tips turns the hints off for the whole level,
        // whatever the other goals say.
        if ((*row)->isTip == 0) {
            isNeedTipAimStatus = false;
            return;
        }
        wanted = true;
    }
    isNeedTipAimStatus = wanted;
}

// A kind that has never flown has no entry and reads as zero.
int LevelLogic::GetCollectingCount(LevelCollectType collectType) const {
    const int* flying = flyingCountDic.Find(static_cast<int>(collectType));
    return flying ? *flying : 0;
}

void LevelLogic::MoveToUIGoalItem(Node* icon, LevelCollectType collectType, int index, bool isLeft,
                                  bool needUpdateFlyingCountDic) {
    // Counted before the routine starts, so an item still waiting out its stagger is already
    // moving.
    ++movingGoals;
    StartRoutine(MoveToUIGoalItem_(Ref<Node>(icon), collectType, index, isLeft, needUpdateFlyingCountDic));
}

// Waits its turn, sets up a shadow, then runs turn, scale and path as separate tweens side by
// side; the path alone decides when the item lands. The icon can go away during any wait, so
// iconRef is asked again after each one before the icon is used.
Routine LevelLogic::MoveToUIGoalItem_(Ref<Node> iconRef, LevelCollectType collectType, int index, bool isLeft,
                                      bool needUpdateFlyingCountDic) {
    if (needUpdateFlyingCountDic) AddFlyingCountDic(collectType);
    // Every item takes a number, whatever its kind, but only Photo uses it: its parity picks the
    // landing offset, the shadow's place and tilt, and the extra delay.
    const int myBread = breadIndex++;
    // The place is the count before this item joins, so the first gets 0 and waits just one frame.
    // It is given back once the wait is over, so the count covers waiting items, not flying ones.
    const int queued = moveGoalsCount++;
    const bool bread = collectType == LevelCollectType::Photo;
    if (!bread && collectType != LevelCollectType::Origami) {
        const float wait = static_cast<float>(std::min(queued, kMaxStagger)) * kStaggerSeconds;
        // Always give up the frame, so that items collected together take their queue places before any leaves.
        if (wait > 0)
            co_await Seconds(wait);
        else
            co_await NextFrame();
        // Tweens already running on the icon would go on driving it against the flight's own
        // tweens.
        if (collectType == LevelCollectType::Train)
            if (Node* icon = iconRef.Get()) TweenEx::KillTweensU(icon);
    }
    --moveGoalsCount;
    LevelSceneUI* screen = LevelSceneUI::Instance();
    Node* icon = iconRef.Get();
    Engine* engine = CoreState::Current().GetEngine();
    if (!screen || !icon || !engine) co_return;
    Tweens& tweens = engine->GetTweens();
    const bool even = myBread % 2 == 0;

    glm::vec3 startPos = icon->WorldPosition();
    startPos.z = 0;
    glm::vec3 endPos = screen->GetGoalSlotWorldPosition(index);
    endPos.z = 0;
    // Even and odd loaves land slightly to either side of the slot, so two in a row do not cover
    // each other.
    if (bread) endPos += even ? glm::vec3(0.107f, -0.061f, 0) : glm::vec3(-0.141f, 0.061f, 0);
    glm::vec3 shadowStartPos = startPos;
    // The curve is pulled 5 units down and 5 to the chosen side: from a start of (2, 1), isLeft
    // gives (-3, -4).
    glm::vec3 controlPos1 = startPos + (isLeft ? glm::vec3(-5, -5, 0) : glm::vec3(5, -5, 0));
    if (bread) {
        shadowStartPos +=
            ScreenU::GetPadMapScale() * (even ? glm::vec3(0.254f, -1.326f, 0) : glm::vec3(0.246f, -1.28f, 0));
        // Halfway between the ends, which keeps the loaf's path almost straight. It is taken
        // before the lead-in lifts the start by half a unit, so a slight bend remains.
        controlPos1 = (startPos + endPos) * 0.5f;
    }
    // One unit right of and three below the item's control point, so the shadow sags under the
    // item; both curves share endPos and meet at the slot.
    const glm::vec3 shadowControlPos = controlPos1 + glm::vec3(1, -3, 0);

    // The shadow: the goal's own picture in a faint black, or the bread's own shadow.
    Ref<Node> shadowRef;
    TilePool* pools = TilePool::Instance();
    ObjectPool* shadowPool = pools ? pools->GetCollectTargetShadowPool() : nullptr;
    // The shadow is optional. Without a pool, node or renderer shadowRef stays empty, and every
    // later shadow step checks it and is skipped.
    if (Node* shadow = shadowPool ? shadowPool->ApplyObject(true) : nullptr) {
        if (auto* renderer = shadow->Get<SpriteRenderer>()) {
            if (bread) {
                AssetUEx::LoadSprite(*renderer, *this, "Atlas/Element_Barrier_BreadMachine", "Bread_Shadow");
                renderer->color = glm::vec4(1.0f);
            } else {
                AssetUEx::LoadSprite(*renderer, *this, "NotAtlas/ElementCollectTarget", EnumName(collectType));
                renderer->color = glm::vec4(0, 0, 0, kShadowAlpha);
            }
            renderer->sortingOrder = bread ? kBreadShadowOrder : kShadowOrder;
            shadow->SetParent(icon->Parent());
            shadow->SetWorldPosition(shadowStartPos);
            shadow->SetLayer(kShadowLayer);
            if (bread) {
                // The angles are held in radians and come to about 19 and -17 degrees.
                shadow->SetLocalRotation(glm::degrees(even ? 0.33161256f : -0.29670596f));
                shadow->SetLocalScale(glm::vec3(1.26f));
            }
            shadowRef = Ref<Node>(shadow);
        } else {
            shadowPool->ReturnObject(*shadow);
        }
    }
    // Odd loaves start five frames later, so a pair does not move as one.
    if (bread && !even) {
        co_await Frames(5);
        if (!iconRef.Get()) co_return;
    }
    // The fade ends 0.5556 + 0.0667 = 0.6222 s from here, just before the loaf lands at 0.2 +
    // 0.4333 = 0.6333 s.
    if (bread)
        if (auto* renderer = shadowRef.Get() ? shadowRef.Get()->Get<SpriteRenderer>() : nullptr)
            TweenEx::FadeToU(renderer, 0.0f, 0.06666667f).SetDelay(0.5555555f);

    const std::array<Trail, 2> trails =
        collectType == LevelCollectType::Shoe ? StartTeddyTrails(startPos) : std::array<Trail, 2>{};
    const bool shortFlight = collectType == LevelCollectType::Shoe || collectType == LevelCollectType::Origami;
    const float flight = bread || shortFlight ? kShortFlight : kPlainFlight;
    // The lead-in is part of the flight time, not added to it, so the path tween gets only flight
    // - leadIn.
    const float leadIn = bread ? kBreadLeadIn : 0.0f;
    if (bread) {
        // The bread rises off its machine before it leaves.
        TweenEx::MoveToU(icon, startPos + glm::vec3(0, 0.5f, 0), leadIn);
        TweenEx::ScaleToU(icon, 1.82f, leadIn);
        if (Node* shadow = shadowRef.Get()) {
            TweenEx::MoveToU(shadow, shadowStartPos + glm::vec3(0, 0.5f, 0), leadIn);
            TweenEx::ScaleToU(shadow, 1.5042688f, leadIn);
        }
        co_await Seconds(leadIn);
        if (!iconRef.Get()) co_return;
        // The path must start where the lead-in left the icon, or its first update would drop it
        // by half a unit. This has to come before the update lambda copies the positions.
        startPos += glm::vec3(0, 0.5f, 0);
        shadowStartPos += glm::vec3(0, 0.5f, 0);
    }

    // Turn, scale and path.
    const float turn = collectType == LevelCollectType::Bird ? 20.0f : -20.0f;
    Sequence spin = tweens.MakeSequence();
    spin.AppendInterval(bread ? 0.3f : leadIn);
    spin.Append(TweenEx::RotateToU(icon, glm::vec3(0, 0, turn), bread ? 0.26666668f : 0.33333334f - leadIn));
    spin.Append(TweenEx::RotateToU(icon, glm::vec3(0.0f), bread ? 0.26666668f : 0.5f));
    spin.SetTarget(*icon);

    const FlightScale scale = ScaleFor(collectType);
    const auto [rise, fall] = RiseAndFall(collectType, flight);
    // Ties the landing size to the screen's scale. A default kind ends at 1.0 / 0.8 = 1.25 times
    // AspectRootScale.
    const float endScale = screen->AspectRootScale() * scale.end.y / scale.divisor;
    Sequence grow = tweens.MakeSequence();
    if (bread) {
        // The pause is taken out of the rise, so the whole sequence still lasts rise + fall.
        grow.AppendInterval(0.083333336f);
        grow.Append(TweenEx::ScaleToU(icon, scale.peak.y, rise - 0.083333336f).SetEase(Ease::OutQuad));
    } else {
        grow.Append(TweenEx::ScaleToU(icon, scale.peak.y, rise));
    }
    grow.Append(TweenEx::ScaleToU(icon, endScale, fall)
                    .SetEase(collectType == LevelCollectType::BottleBox ? Ease::InCubic : Ease::Linear));
    grow.SetTarget(*icon);
    if (Node* shadow = shadowRef.Get()) {
        // The shadow's turn is joined to its scaling, so both change phase together; it leans to
        // -20 degrees whatever the kind.
        shadow->SetLocalScale(glm::vec3(scale.base.x));
        Sequence shade = tweens.MakeSequence();
        if (bread) shade.AppendInterval(0.3f);
        const float shadeRise = bread ? 0.26666668f : rise, shadeFall = bread ? 0.26666668f : fall;
        shade.Append(TweenEx::ScaleToU(shadow, scale.peak.x, shadeRise));
        shade.Join(TweenEx::RotateToU(shadow, glm::vec3(0, 0, -20.0f), shadeRise));
        shade.Append(TweenEx::ScaleToU(shadow, scale.end.x, shadeFall));
        shade.Join(TweenEx::RotateToU(shadow, glm::vec3(0.0f), shadeFall));
        shade.SetTarget(*shadow);
    }

    const bool quad = collectType == LevelCollectType::StoneCat || collectType == LevelCollectType::Candlestick;
    // One eased value from 0 to 1 moves item, trails and shadow, which keeps them in step. It is
    // shared because the tween's lambdas may outlive this routine's frame.
    auto t = std::make_shared<float>(0.0f);
    Tween path = tweens.To([t] { return *t; }, [t](float v) { *t = v; }, 1.0f, flight - leadIn);
    if (quad)
        path.SetEase(Ease::InOutQuad);
    else
        path.SetEase(elementCollectAncu);
    path.SetTarget(*icon);
    path.OnUpdate(*icon, [t, iconRef, shadowRef, trails, startPos, controlPos1, endPos, shadowStartPos,
                          shadowControlPos] {
        const glm::vec3 at = BezierU::CalculateCubicBezierPoint(*t, startPos, controlPos1, endPos);
        if (Node* node = iconRef.Get()) node->SetWorldPosition(at);
        for (const Trail& trail : trails)
            if (Node* node = trail.node.Get()) node->SetWorldPosition(at);
        if (Node* shade = shadowRef.Get())
            shade->SetWorldPosition(BezierU::CalculateCubicBezierPoint(*t, shadowStartPos, shadowControlPos, endPos));
    });
    auto landed = std::make_shared<bool>(false);
    path.OnComplete(*this, [landed] { *landed = true; });
    // The path tween is tied to the icon, so if the icon goes away landed may never be set; the
    // second test keeps the routine from waiting forever.
    auto done = Until([landed, iconRef] { return *landed || !iconRef.Get(); });
    co_await done;

    // Landing: the item is counted on the panel now.
    if (Node* node = iconRef.Get()) {
        // The turn lasts 0.8333 s, longer than a short flight, so it can still be running here. It
        // must stop before the icon goes back to the pool, or it would move the icon in its next
        // use.
        TweenEx::KillTweensU(node);
        if (ObjectPool* pool = pools ? pools->GetCollectTargetPool(collectType) : nullptr)
            pool->ReturnObject(*node);
        else
            node->SetActive(false);
    }
    // Outside the icon check on purpose of the counts: an icon that vanished during the path still
    // ends its flight here, so movingGoals comes down.
    --movingGoals;
    // The test against zero matters when needUpdateFlyingCountDic was false and nothing was added
    // for this item.
    if (int* flying = flyingCountDic.Find(static_cast<int>(collectType)); flying && *flying > 0) --*flying;
    // Sent after the counts are lowered, so a listener that reads GetCollectingCount no longer
    // finds this item in the air.
    ObserverMgr::Notify_WithArray("LevelUI_RefreshTarget", index);
    if (Node* shade = shadowRef.Get()) {
        TweenEx::KillTweensU(shade);
        if (shadowPool) shadowPool->ReturnObject(*shade);
    }
    EndTrails(trails);
}

}  // namespace vr
