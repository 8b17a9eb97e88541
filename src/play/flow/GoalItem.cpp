/*
 * Drives one goal slot from first showing to finish. Fill takes the target, loads its icon and
 * writes the first count; UpdateGoal then compares the collected items that have landed with the
 * target and passes the rest to SetCount, which writes the text and may pop the icon. Once nothing
 * is in flight and nothing more is needed, UpdateCompleted swaps the number for the tick, and
 * isCompleted makes UpdateGoal return early from then on. Delayed steps hold weak references and
 * look their nodes up again, since the panel may close before they run.
 */
#include "play/flow/GoalItem.h"

#include "app/AudioMgr.h"
#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "core/DelayCallU.h"
#include "engine/Engine.h"
#include "engine/anim/Tweens.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"
#include "ui/BaseAlert.h"
#include "ui/tween/TweenEx.h"

#include <glm/trigonometric.hpp>

namespace vr {

VR_REGISTER_COMPONENT(GoalItem)

namespace {

constexpr float kSwapSeconds = 0.15f;
// Longer than kSwapSeconds, so the old icon has finished its 0.15 s shrink before the coin picture
// is requested at 0.25 s.
constexpr float kCoinLoadDelay = 0.25f;
constexpr float kEffectLife = 1.0f;

Tweens* TweensOf() {
    Engine* engine = CoreState::Current().GetEngine();
    return engine ? &engine->GetTweens() : nullptr;
}

Node* IconNode(const GoalItem& slot) {
    Image* icon = slot.goalIcon.Get();
    return icon ? &icon->GetNode() : nullptr;
}

}  // namespace

// Records where the count and tick stand before anything moves them; SetCountBeside(false) puts
// them back from these values, so it relies on this having run.
void GoalItem::Awake() {
    if (Label* count = goalNum.Get()) {
        countHome = count->GetNode().LocalPosition();
        countAlign = count->align;
    }
    if (Node* tick = completed.Get()) tickHome = tick->LocalPosition();
    if (Node* tick = completed.Get()) tick->SetActive(false);
    if (Node* mark = noComplete.Get()) mark->SetActive(false);
    if (Image* icon = goalIcon.Get()) icon->preserveAspect = true;
}

// A met goal gives an empty text: 3 gives "3" and 0 gives nothing, except for the area kinds
// below.
std::string GoalItem::CountText(LevelCollectType type, int count) {
    if (count != 0) return std::to_string(count);
    // Area goals keep their 0 showing: more of them may still appear.
    if (type == LevelCollectType::Blanket || type == LevelCollectType::FlowerFloor || type == LevelCollectType::Cloud)
        return "0";
    return {};
}

void GoalItem::LoadIcon(BaseMono& owner, LevelCollectType type) {
    Image* icon = goalIcon.Get();
    if (!icon) return;
    // An image with no picture yet draws a plain white square: the icon stays hidden until its picture comes in, as
    // the start window pops in.
    icon->SetEnabled(false);
    // The picture's file name is the enum value's own name, so renaming a LevelCollectType value
    // also changes which file is looked up.
    sprPath = AssetUEx::LoadSprite(*icon, owner, kIconFolder, EnumName(type), OwnedCallback<>(*this, [this] {
        if (Image* shown = goalIcon.Get()) shown->SetEnabled(true);
    }));
}

void GoalItem::Fill(BaseAlert* window, std::shared_ptr<LevelTarget> levelTarget) {
    currentTarget = std::move(levelTarget);
    if (Node* tick = completed.Get()) tick->SetActive(false);
    if (!currentTarget) return;
    // Without a window the slot itself owns the loaded icon.
    BaseMono& owner = window ? static_cast<BaseMono&>(*window) : static_cast<BaseMono&>(*this);
    Label* number = goalNum.Get();
    if (currentTarget->collectType != LevelCollectType::Coin) {
        LoadIcon(owner, currentTarget->collectType);
        currentCount = 0;
        if (Node* mark = noComplete.Get()) mark->SetActive(false);
        if (number) number->GetNode().SetActive(true);
        // currentCount is 0 here, so the whole wanted amount shows until UpdateGoal subtracts what
        // has landed.
        SetCount(currentTarget->RealCollectCount(), false);
        return;
    }
    // The coin counter: the old icon shrinks away, the coin grows in, and the number comes up under it.
    Node* iconNode = IconNode(*this);
    if (iconNode) {
        TweenEx::ScaleToU(iconNode, 0.0f, kSwapSeconds);
        TweenEx::FadeToU(goalIcon.Get(), 0.0f, kSwapSeconds);
    }
    Ref<GoalItem> self(this);
    // The window may be gone by the time the delay ends; the slot then becomes the owner of the
    // coin picture.
    Ref<BaseMono> ownerRef(&owner);
    DelayCallU::DelayCall(&GetNode(), kCoinLoadDelay, [self, ownerRef] {
        GoalItem* slot = self.Get();
        if (!slot || !slot->goalIcon.Get()) return;
        slot->LoadIcon(ownerRef.Get() ? *ownerRef.Get() : static_cast<BaseMono&>(*slot), LevelCollectType::Coin);
        Node* icon = &slot->goalIcon.Get()->GetNode();
        // Scale and alpha start from zero here because LoadIcon swaps the picture on the same
        // node; the icon then grows back to originScale, not to 1.
        icon->SetLocalScale(glm::vec3(0.0f));
        slot->goalIcon.Get()->color.a = 0;
        TweenEx::ScaleToU(icon, slot->originScale.x, kSwapSeconds);
        TweenEx::FadeToU(slot->goalIcon.Get(), 1.0f, kSwapSeconds);
    });
    if (!number) return;
    number->GetNode().SetActive(true);
    // This write uses up isFirstCollectCoin, so the next coin count is the first that can pop the
    // icon.
    SetCount(currentTarget->RealCollectCount(), false);
    // Set after SetCount so that the number comes up from nothing with its new text already in
    // place.
    number->GetNode().SetLocalScale(glm::vec3(0.0f));
    number->alpha = 0;
    TweenEx::ScaleToU(&number->GetNode(), 1.0f, kSwapSeconds);
    TweenEx::FadeToU(number, 1.0f, kSwapSeconds);
}

void GoalItem::SetCount(int count, bool showAnimation) {
    const LevelCollectType type = currentTarget ? currentTarget->collectType : LevelCollectType::None;
    if (Label* number = goalNum.Get()) number->SetText(CountText(type, count));
    // The first coin count returns before the animation check, even when showAnimation is true.
    if (type == LevelCollectType::Coin && isFirstCollectCoin) {
        isFirstCollectCoin = false;
        return;
    }
    if (showAnimation) PlayAnimation();
}

// Shows progress as the player sees it: items still flying to the panel are taken off the
// collected total. With 10 wanted, 7 collected and 2 in flight, shown is 5 and the slot reads 5;
// when both land, shown is 7 and it reads 3.
void GoalItem::UpdateGoal(bool isShowAnim) {
    if (!currentTarget || currentTarget->collectType == LevelCollectType::Coin || isCompleted) return;
    const LevelCollectType type = currentTarget->collectType;
    LevelLogic* logic = LevelLogic::Instance();
    const int flying = logic ? logic->GetCollectingCount(type) : 0;
    const int shown = LevelTargetMgr::GetAlreadyCollectCount(type) - flying;
    // An unchanged count needs no redraw, unless the target itself is marked as changed, since the
    // wanted amount may then differ.
    if (shown == currentCount && !currentTarget->chenged) return;
    currentCount = shown;
    const int wanted = currentTarget->RealCollectCount();
    if (currentCount >= wanted) {
        // Clamped so that the remainder can't go negative: 12 collected of 10 wanted leaves 0, not
        // -2.
        currentCount = wanted;
        // The tick waits for the last flying item to land and for LevelTargetMgr to agree that the
        // kind needs no more.
        if (flying == 0 && !LevelTargetMgr::IsNeedCollect(type, false)) UpdateCompleted();
    }
    SetCount(wanted - currentCount, isShowAnim);
}

// Plays the finish on a fixed timetable counted from this call: the sound at 1/6 s, the tick
// appearing at five times its size at 1/3 s, the hit effect at 1/2 s while the tick is still
// shrinking, and the tick at rest at 2/3 s.
void GoalItem::UpdateCompleted() {
    isCompleted = true;
    if (Label* number = goalNum.Get()) number->GetNode().SetActive(false);
    Node* tick = completed.Get();
    if (!tick) return;
    Ref<Node> tickRef(tick);
    Ref<GoalItem> self(this);
    DelayCallU::DelayCall(&GetNode(), 1.0f / 6.0f, [] { AudioMgr::PlaySound(kFinishSound); });
    DelayCallU::DelayCall(&GetNode(), 1.0f / 3.0f, [tickRef] {
        Node* node = tickRef.Get();
        if (!node) return;
        node->SetActive(true);
        // The tick needs a canvas of its own to be drawn over the panel while it is oversized; one
        // is added if the template has none.
        Canvas* canvas = node->Get<Canvas>();
        if (!canvas) canvas = &node->Add<Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(kTickSortingOrder);
        node->SetLocalScale(glm::vec3(5.0f, 5.0f, 0.0f));
        TweenEx::ScaleToU(node, glm::vec3(1.0f, 1.0f, 0.0f), 1.0f / 3.0f)
            .SetEase(Ease::OutBack)
            .OnComplete(*node, [tickRef] {
                Node* landed = tickRef.Get();
                if (!landed) return;
                // Once landed, the tick goes back to the panel's drawing order, so it no longer
                // covers things drawn above the panel.
                if (Canvas* own = landed->Get<Canvas>()) {
                    own->SetSortingOrder(0);
                    own->SetOverrideSorting(false);
                }
            });
    });
    DelayCallU::DelayCall(&GetNode(), 0.5f, [self, tickRef] {
        GoalItem* slot = self.Get();
        Node* node = tickRef.Get();
        if (slot && node) slot->SpawnEffect(kCoinHitEffect, node, node->WorldPosition());
    });
}

void GoalItem::PlayAnimation() {
    if (!EffectPool::Instance()) return;
    Node* icon = IconNode(*this);
    if (!icon) return;
    // Goal items can land faster than a pop lasts. Stopping the running pop and resetting scale
    // and tilt makes each pop start from rest, so that a half-finished squash or tilt can't carry
    // over.
    TweenEx::KillTweensU(icon);
    icon->SetLocalScale(originScale);
    icon->SetLocalEuler(glm::vec3(0.0f));
    Tweens* tweens = TweensOf();
    if (!tweens) return;
    if (currentTarget && currentTarget->collectType == LevelCollectType::Coin) {
        Sequence pop = tweens->MakeSequence();
        // A quick squash of 0.1 s in all: with originScale 0.76 the icon goes to about 0.84 wide
        // and 0.68 high, then back.
        pop.Append(TweenEx::ScaleToU(icon, glm::vec3(1.1f, 0.9f, 1.0f) * originScale, 0.05f));
        pop.Append(TweenEx::ScaleToU(icon, originScale, 0.05f));
        pop.SetTarget(*icon);
        effectPath = kCoinHitEffect;
    } else {
        // A dip with a wobble, about 0.33 s in all: Join runs the tilt to 7 degrees along with the
        // shrink to 0.8, Append then swings it to -5, and the last pair restores size and angle
        // together.
        Sequence pop = tweens->MakeSequence();
        pop.Append(TweenEx::ScaleToU(icon, originScale * 0.8f, 0.11666667f));
        pop.Join(TweenEx::RotateToU(icon, glm::vec3(0.0f, 0.0f, 7.0f), 0.11666667f));
        pop.Append(TweenEx::RotateToU(icon, glm::vec3(0.0f, 0.0f, -5.0f), 0.083333336f));
        pop.Append(TweenEx::ScaleToU(icon, originScale, 0.13333334f));
        pop.Join(TweenEx::RotateToU(icon, glm::vec3(0.0f), 0.13333334f));
        pop.SetTarget(*icon);
        effectPath = kGoalHitEffect;
    }
    SpawnEffect(effectPath, icon, icon->WorldPosition());
}

// Places the effect as a sibling of the given node, so that it doesn't take on that node's
// changing scale and tilt. The position is the one passed in by the caller, not where the node
// stands once the asset has loaded.
void GoalItem::SpawnEffect(std::string_view path, Node* beside, glm::vec3 at) {
    Node* parent = beside ? beside->Parent() : nullptr;
    if (!parent) return;
    AssetUEx::Instantiate(*this, path, parent, InstanceCallback(*this, [at](const std::string&, Node* effect) {
        if (!effect) return;
        effect->SetWorldPosition(at);
        Ref<Node> made(effect);
        // This delay is not tied to the slot's node, so the effect still gets removed after its
        // second if the slot goes first.
        DelayCallU::DelayCall(kEffectLife, [made] {
            Node* node = made.Get();
            if (node) node->GetWorld().Destroy(*node);
        });
    }));
}

void GoalItem::SetCountBeside(bool beside) {
    // Beside the icon, the count starts a small gap right of the icon's edge, level with its middle.
    constexpr float kBesideGap = 54.0f;
    const Node* icon = content.Get() ? content.Get() : IconNode(*this);
    const float iconY = icon ? icon->LocalPosition().y : 0.0f;
    if (Label* count = goalNum.Get()) {
        const float halfWidth = RectTransform::Of(count->GetNode()).SizeDelta().x / 2;
        count->align = beside ? TextAlign::Left : countAlign;
        // Adding half the width puts the left edge of a label with a centred pivot at the gap: a
        // label 60 wide stands at x = 54 + 30 = 84.
        count->GetNode().SetLocalPosition(beside ? glm::vec3(kBesideGap + halfWidth, iconY, 0.0f) : countHome);
    }
    if (Node* tick = completed.Get())
        tick->SetLocalPosition(beside ? glm::vec3(kBesideGap + 30.0f, iconY, 0.0f) : tickHome);
}

// Leaves originScale as it is, which is the size that PlayAnimation brings the icon back to.
void GoalItem::SetOriginScale(float scaleValue) {
    Node* target = content.Get() ? content.Get() : IconNode(*this);
    if (target) target->SetLocalScale(glm::vec3(scaleValue));
}

}  // namespace vr
