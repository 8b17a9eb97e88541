/*
 * Plays the bank's payout in two taps: the safe flies in from the battle pass button of the main
 * screen, the first tap opens it and counts the coins up, the second closes the window. SetData
 * stores the amount and any follow-up rewards, then starts the entrance from the arrival effect's
 * callback. The isOpened flag decides which tap is which, and the close button's interactable
 * state blocks input while the safe opens. Closing leads either to the reward window or to the
 * main scene's check for further alerts.
 */
#include "meta/events/BattlePassBoundsAlert.h"

#include "core/AssetQueue.h"
#include "core/ModuleTypes.h"
#include "core/ObserverMgr.h"
#include "main/MainScene.h"
#include "main/MainSceneUI.h"
#include "rewards/overlays/FlyRewardCollectActivity.h"
#include "ui/tween/TweenEx.h"

#include <fmt/format.h>

namespace vr {

VR_REGISTER_COMPONENT(BattlePassBoundsAlert)

namespace {

constexpr auto kModule = static_cast<int32_t>(ModuleType::BattlePass);
constexpr glm::vec3 kSafeRest{0.0f, 54.0f, 0.0f};
constexpr glm::vec3 kCounterRest{0.0f, 485.0f, 0.0f};
constexpr float kArrivalScale = 1.5f;
constexpr float kSafeFlight = 0.6333f;
constexpr float kDimAlpha = 0.8f;
constexpr float kDimFade = 0.3833f;
constexpr float kTitlePop = 0.3667f;
constexpr float kOpenWait = 1.0f / 3.0f;
constexpr float kCount = 0.25f;
constexpr float kCountEffectLife = 0.85f;

}  // namespace

void BattlePassBoundsAlert::SetData(int32_t rewardsNum, const std::optional<RewardConfigSet>& rewardCfgSet) {
    nextRewards = rewardCfgSet;
    coinNum = rewardsNum;
    isOpened = false;
    if (Label* text = coinTxt.Get()) text->SetText("0");
    MainScene* scene = MainScene::instance();
    MainSceneUI* screen = scene ? scene->mainSceneUI.Get() : nullptr;
    // Converted into this window's local space, because both the safe and the arrival effect are
    // placed by local position. Without the button, boxStartPos keeps the value it had.
    if (Node* button = screen ? screen->battlePassBtnRoot.Get() : nullptr)
        boxStartPos = GetNode().WorldToLocal(button->WorldPosition());
    AssetUEx::Instantiate(*this, kArrivalEffect, &GetNode(),
                          InstanceCallback(*this, [this](const std::string&, Node* effect) {
                              if (effect) {
                                  effect->SetLocalScale(kArrivalScale);
                                  effect->SetLocalPosition(boxStartPos);
                              }
                              // Sits outside the null check, so the entrance still runs when the
                              // callback brings no effect.
                              StartRoutine(Entrance());
                          }));
}

void BattlePassBoundsAlert::ShowRewards() { StartRoutine(Entrance()); }

// The waits are matched to the tween lengths, so change them together. The fall clip starts at
// 0.2333 + 0.4167 = 0.65 s, just after the 0.6333 s flight lands, and the hint comes 0.3833 s
// later, after the 0.3667 s title pop.
Routine BattlePassBoundsAlert::Entrance() {
    if (ClipPlayer* box = safe.Get()) {
        Node& node = box->GetNode();
        node.SetLocalPosition(boxStartPos);
        node.SetLocalScale(0.0f);
        TweenEx::ScaleToU(&node, 1.0f, kSafeFlight).SetEase(Ease::InOutCubic);
        TweenEx::LocalMoveToU(&node, kSafeRest, kSafeFlight).SetEase(Ease::InOutCubic);
    }
    if (Node* t = title.Get()) t->SetLocalScale(0.0f);
    co_await Seconds(0.2333);
    if (Image* dim = blackBg.Get()) TweenEx::FadeToU(dim, kDimAlpha, kDimFade);
    ObserverMgr::Notify_WithArray("UpdateActivityBtn_WithoutCheck", kModule);
    co_await Seconds(0.4167);
    if (ClipPlayer* box = safe.Get()) {
        // The callback holds a Ref and looks the player up again, as it may be gone when the clip
        // ends.
        Ref<ClipPlayer> held(box);
        box->Play("active_fall", ClipPlay{.onComplete = OwnedCallback<>(*this, [held] {
                                              if (ClipPlayer* b = held.Get())
                                                  b->Play("idle_Jump", ClipPlay{.loop = true});
                                          })});
    }
    TweenEx::ScaleToU(title.Get(), 1.0f, kTitlePop).SetEase(Ease::OutBack);
    co_await Seconds(0.3833);
    if (ClipPlayer* hint = tapToContinue.Get()) hint->SetTrigger("showtaptxt");
}

// The first call opens the safe, the next one closes the window.
void BattlePassBoundsAlert::OnContinue() {
    if (isOpened) {
        Super::OnCloseBtn();
        AlertMgr* mgr = AlertMgr::Instance();
        if (!nextRewards || nextRewards->rewardConfigList.empty() || !mgr) {
            // Sent only when no reward window follows; otherwise the method returns after opening
            // that window.
            ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0);
            return;
        }
        // The callback captures its own copy, so it doesn't read a member of the window being
        // closed.
        const std::optional<RewardConfigSet> rewards = nextRewards;
        mgr->ShowAlert(std::string(FlyRewardCollectActivity::kPath), AlertOpenAnim::None, AlertDim::Own,
                       OpenedAs<FlyRewardCollectActivity>([rewards](FlyRewardCollectActivity& fly) {
                           fly.ShowRewardLayer(rewards, ModuleType::BattlePass, true);
                       }));
        return;
    }
    isOpened = true;
    // Since isOpened is already true, another tap now would close the window before the coins are
    // counted. CountCoins enables the button again after kOpenWait.
    if (ButtonEx* button = closeBtn.Get()) button->SetInteractable(false);
    if (ClipPlayer* box = safe.Get()) {
        Ref<ClipPlayer> held(box);
        box->Play("active_open", ClipPlay{.onComplete = OwnedCallback<>(*this, [held] {
                                              if (ClipPlayer* b = held.Get())
                                                  b->Play("idle_shine", ClipPlay{.loop = true});
                                          })});
    }
    DelayedCall(kOpenWait, [this] { CountCoins(); });
}

void BattlePassBoundsAlert::OnEscape() {
    // While the safe opens the tap waits, and so does the key.
    if (const ButtonEx* button = closeBtn.Get(); button && !button->IsInteractable()) return;
    // Without a close button there is nothing to wait on, so the key goes straight through.
    OnContinue();
}

void BattlePassBoundsAlert::CountCoins() {
    // Done before the early return below, so a missing counter can't leave the window stuck open.
    if (ButtonEx* button = closeBtn.Get()) button->SetInteractable(true);
    for (const Ref<Node>& effect : {boxEff1, boxEff2})
        if (Node* e = effect.Get()) e->SetActive(true);
    CanvasGroup* counter = coinObj.Get();
    if (!counter) return;
    counter->alpha = 0.0f;
    // The move, the count and the fade share kCount, so they end together; a coinNum of 200 runs
    // from "+0" to "+200" in 0.25 s.
    TweenEx::LocalMoveToU(&counter->GetNode(), kCounterRest, kCount);
    Ref<Label> text = coinTxt;
    Tweens* tweens = Tweens::Of(GetNode().GetWorld());
    if (tweens)
        tweens
            ->To([] { return 0; },
                 [text](int value) {
                     if (Label* l = text.Get()) l->SetText(fmt::format("+{}", value));
                 },
                 coinNum, kCount)
            .SetTarget(*this);
    Ref<CanvasGroup> held(counter);
    TweenEx::FadeToU(counter, 1.0f, kCount).OnComplete(*this, [this, held] {
        CanvasGroup* c = held.Get();
        if (!c) return;
        AssetUEx::Instantiate(*this, kCountEffect, &c->GetNode(),
                              InstanceCallback(*this, [this](const std::string&, Node* effect) {
                                  if (!effect) return;
                                  effect->SetLocalScale(kArrivalScale);
                                  GetNode().GetWorld().DestroyAfter(*effect, kCountEffectLife);
                              }));
    });
}

}  // namespace vr
