/*
 * Carries a reward window from its hidden start to its close, leaving the timing to the derived
 * class. Start hides the title and locks the button; the derived entrance then places the title,
 * calls ShowRewards and unlocks the button. A tap goes through FlyItems to the derived
 * StartFlyOut, or straight to CloseView when nothing is to fly. ShowRewards turns rewardConfigSet
 * into endPosList and singleRewardList, which the fly-out walks and OnDestroy clears. Two flags
 * guard the end: isClicked lets one fly-out start, and closing stops a second CloseView.
 */
#include "rewards/overlays/RewardOverlay.h"

#include "app/AudioMgr.h"
#include "app/items/ItemMgr.h"
#include "app/text/TextU.h"
#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "core/ObserverMgr.h"
#include "core/PlatformU.h"
#include "core/ScreenU.h"
#include "engine/Engine.h"
#include "engine/anim/Tweens.h"
#include "engine/base/StableSort.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiScreen.h"
#include "services/ads/ADU.h"
#include "ui/AlertMgr.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vr {

namespace {

constexpr int32_t kLives = 1;
constexpr int32_t kCoins = 2;
// Also the time after which the backdrop is destroyed, so the backdrop lasts just as long as its
// fade.
constexpr float kEndingFade = 0.25f;
constexpr float kAutoShowDelay = 0.2f;
constexpr std::string_view kPropAppearSound = "MainScene/SFX_PropAppear";
// The main screen's counters reach this far down from the screen's top below the notch; under them hang the title
// and its line, and the tap line stands this far over the screen's foot, as the windows' templates place them.
constexpr float kUnderTopBars = 280;
constexpr float kTitleHeight = 150;
constexpr float kLineHeight = 140;
constexpr float kTapTop = 200;
// How far a reward's icon with its count reaches from its grid place.
constexpr float kIconReach = 150;

// The rank of a reward's group in the shown order.
int Rank(const RewardConfig& reward) {
    const int32_t id = reward.itemId;
    // Coins and lives are picked out by id before the booster tests. Of the level-start boosters,
    // a rewardTime of 1 or more gives rank 3 and anything less rank 1, on either side of the
    // in-level boosters at 2.
    if (id == kCoins) return 5;
    if (id == kLives) return 4;
    if (ItemU::IsLevelStartBoosterItem(id)) return reward.rewardTime >= 1 ? 3 : 1;
    if (ItemU::IsLevelBoosterItem(id)) return 2;
    return 0;
}

}  // namespace

std::vector<glm::vec2> RewardOverlay::GetRewardsPos(size_t n) {
    // Zero or one reward gets the layer's origin, not the grid's middle height. The early return
    // also keeps n = 0 from wrapping the unsigned rows - 1 below.
    if (n < 2) return {{0, 0}};
    // Rounds up to whole rows. Five rewards give 2 rows with middle 0.5, so the rows lie at y 300
    // and 0: three icons at x -300, 0 and 300, then two at -150 and 150.
    const size_t rows = (n + 2) / 3;
    const float middle = static_cast<float>(rows - 1) / 2;
    auto rowY = [&](size_t row) { return kGridMiddleY + kGridStep * (middle - static_cast<float>(row)); };
    std::vector<glm::vec2> places;
    places.reserve(n);
    for (size_t i = 0; i < 3 * (rows - 1); ++i)
        places.emplace_back(kGridStep * (static_cast<float>(i % 3) - 1), rowY(i / 3));
    // Between 1 and 3, as a full last row counts here too: n = 6 gives 3 and n = 7 gives 1.
    const size_t last = n - 3 * (rows - 1);
    const float lastY = rowY(rows - 1);
    for (size_t k = 0; k < last; ++k)
        places.emplace_back(kGridStep * (static_cast<float>(k) - static_cast<float>(last - 1) / 2), lastY);
    return places;
}

// Two items of rank 0 with ids 41 and 30 come out as 30, 41. Entries with equal rank and id keep
// the order they came in.
void RewardOverlay::SortRewards(std::vector<RewardConfig>& rewards) {
    StableSort(rewards, [](const RewardConfig& a, const RewardConfig& b) {
        const int ra = Rank(a), rb = Rank(b);
        return ra != rb ? ra < rb : a.itemId < b.itemId;
    });
}

// Needs a current engine, as the pointer is used without a test.
Tweens& RewardOverlay::GetTweens() const { return CoreState::Current().GetEngine()->GetTweens(); }

void RewardOverlay::Start() {
    Super::Start();
    isClicked = false;
    if (RichTextEx* heading = title.Get()) heading->GetNode().SetLocalScale(0.0f);
    if (Label* tap = tapToContinueTxt.Get(); tap && OwnsTapText()) {
        tap->SetText(TextU::GetText(std::string(kTapText)));
        if (ADU::IsMatchAdShowEnv_Banner()) {
            glm::vec3 at = tap->GetNode().LocalPosition();
            tap->GetNode().SetLocalPosition({at.x, at.y + kBannerLift, 0});
        }
    }
    if (ButtonEx* button = getRewardBtn.Get()) {
        button->AddListener(OwnedCallback<>(*this, [this] { OnTapBtnClick(); }));
        // Stays locked until the derived entrance unlocks it, so the fly-out cannot begin while
        // the rewards are still coming in.
        button->SetInteractable(false);
    }
}

void RewardOverlay::OnDestroy() {
    if (ButtonEx* button = getRewardBtn.Get()) button->RemoveAllListeners();
    Super::OnDestroy();
    World& world = GetNode().GetWorld();
    // Icons are destroyed through their refs, so one that was moved out of this window's subtree
    // goes as well; one already gone reads as null and is skipped.
    if (SingleReward* icon = rewardObj.Get()) world.Destroy(icon->GetNode());
    rewardObj = {};
    for (const Ref<SingleReward>& listed : singleRewardList)
        if (SingleReward* icon = listed.Get()) world.Destroy(icon->GetNode());
    singleRewardList.clear();
    isClicked = false;
}

void RewardOverlay::ShowTapToContinueText() {
    if (Label* tap = tapToContinueTxt.Get()) tap->GetNode().SetActive(true);
    if (ClipPlayer* clips = tapToContinueAnimator.Get()) clips->SetTrigger(kShowTapClip);
}

void RewardOverlay::HideTapToContinueText() {
    // Switched off first, so that the clip player and the shrinking tween do not both drive the
    // line.
    if (ClipPlayer* clips = tapToContinueAnimator.Get()) clips->SetEnabled(false);
    if (Label* tap = tapToContinueTxt.Get()) GetTweens().Scale(&tap->GetNode(), 0.0f, 0.1f);
}

void RewardOverlay::OnTapBtnClick() {
    if (isNeedFly)
        FlyItems();
    else
        CloseView(false);
}

void RewardOverlay::OnEscape() {
    if (ButtonEx* tap = getRewardBtn.Get()) tap->Click();
}

void RewardOverlay::FlyItems() {
    // Only Start and OnDestroy clear the flag, so later taps are ignored for the rest of the
    // window's life.
    if (isClicked) return;
    isClicked = true;
    StartFlyOut();
}

// Sent by CloseView and CloseEmpty alike, with or without flights, so that the counters' listeners
// hear of the change before the window goes.
void RewardOverlay::NotifyValuesChanged() {
    ObserverMgr::Notify_WithArray("Coin_ShowChange");
    ObserverMgr::Notify_WithArray("Life_ShowChange");
    ObserverMgr::Notify("Item_Change");
    ObserverMgr::Notify_WithArray("Star_ShowChange");
}

void RewardOverlay::CloseView(bool isFly) {
    if (closing) return;
    // Raised before the events go out, so a listener that calls back into CloseView returns at
    // once.
    closing = true;
    NotifyValuesChanged();
    // A copy, so what runs after the close does not depend on what closing does to the member.
    OwnedCallback<> callback = closeCallback;
    if (!isFly) {
        OnCloseBtn();
        if (callback) callback();
        return;
    }
    OnCloseBtn_KeepBlackBg();
    AfterFlownClose(callback);
}

void RewardOverlay::CloseBaseAlert() {
    // Raised first, so a CloseView or a delayed CloseEmpty that still arrives returns early. There
    // is no early return here, because CloseView has set the flag itself before it closes the
    // window.
    closing = true;
    StopAllRoutines();
    CancelAllTween();
    Super::CloseBaseAlert();
}

void RewardOverlay::AfterFlownClose(const OwnedCallback<>& callback) {
    ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", kAutoShowDelay);
    if (callback) callback();
}

void RewardOverlay::CloseEmpty() {
    // Closing waits for the end of the frame's callbacks: the window may still be inside its own opening.
    DelayedCall(0, [this] {
        // Tested when the delayed call runs, since the window may have been closed in the
        // meantime.
        if (closing) return;
        closing = true;
        NotifyValuesChanged();
        OnCloseBtn();
        AfterFlownClose(closeCallback);
    });
}

Tween RewardOverlay::CurveFlight(Node& node, glm::vec3 from, glm::vec3 control, glm::vec3 to, float time) const {
    Ref<Node> flying(node);
    // Drives t from 0 to 1 and places the node from it, in local space. The Ref lets a tick
    // outlive the node, and SetTarget ties the tween to the node so that it can be stopped through
    // it.
    return GetTweens()
        .To([] { return 0.0f; },
            [flying, from, control, to](float t) {
                if (Node* n = flying.Get())
                    n->SetLocalPosition(BezierU::CalculateCubicBezierPoint(t, from, control, to));
            },
            1.0f, time)
        .SetTarget(node);
}

void RewardOverlay::LandInCentre(const Ref<Node>& icon) const {
    Node* centre = rewardRoot.Get();
    if (!centre) return;
    // Joins the root before the squash so that it is squashed along with it.
    if (Node* n = icon.Get()) n->SetParent(centre, true);
    // Depth stays 1 so the node keeps an inverse for its children.
    GetTweens().Scale(centre, glm::vec3(1.1f, 0.9f, 1), 1.0f / 12);
    // Delayed by the length of the first tween, so the two run one after the other and the root is
    // back at full size after 1/6 s.
    GetTweens().Scale(centre, glm::vec3(1), 1.0f / 12).SetDelay(1.0f / 12);
}

float RewardOverlay::TitleFitScale(float margin) const {
    const RichTextEx* heading = title.Get();
    return heading ? heading->CheckLimitScale(margin) : 1;
}

void RewardOverlay::PopTitleIn(float margin, float delay, float time, bool outBack) {
    RichTextEx* heading = title.Get();
    if (!heading) return;
    // Ends at the fitting scale and not at 1, so a long title stays inside its parent.
    Tween pop = GetTweens().Scale(&heading->GetNode(), TitleFitScale(margin), time).SetDelay(delay);
    if (outBack) pop.SetEase(Ease::OutBack);
}

void RewardOverlay::FadeOutEnding(std::initializer_list<Node*> texts) {
    if (AlertMgr* mgr = AlertMgr::Instance()) {
        if (Node* dim = mgr->GetCurrentBlackBg(); dim && !dim->Destroying()) {
            if (auto* image = dim->Get<Image>()) {
                // Ends any tween still running on the image, such as an unfinished fade-in, which
                // would work against this one.
                GetTweens().KillTweensOf(*image);
                GetTweens().Fade(image, 0, kEndingFade);
                dim->GetWorld().DestroyAfter(*dim, kEndingFade);
            } else {
                dim->GetWorld().Destroy(*dim);
            }
        }
    }
    for (Node* text : texts)
        if (text) GetTweens().Scale(text, 0.0f, kEndingFade);
    if (CanvasGroup* glow = bgCanvasGroup.Get()) {
        // The callback holds its own Ref, and the glow is switched off only once it has faded.
        Ref<Node> effect = bgEffect;
        GetTweens().Fade(glow, 0, kEndingFade).OnComplete(*this, [effect] {
            if (Node* node = effect.Get()) node->SetActive(false);
        });
    }
}

void RewardOverlay::HangTitleOverRows(Node* line, bool withLine) {
    const float notch = static_cast<float>(ScreenU::GetNotchHeight());
    RichTextEx* heading = title.Get();
    Node* banner = heading ? heading->GetNode().Parent() : nullptr;
    if (banner) RectTransform::Of(*banner).SetAnchoredPosition({0, -kUnderTopBars - notch});
    // Half the line's height is added to reach its middle: without a notch, 280 + 150 + 70 puts it
    // 500 down.
    if (line)
        RectTransform::Of(*line).SetAnchoredPosition({0, -kUnderTopBars - notch - kTitleHeight - kLineHeight / 2});
    Node* layer = rewardBoxLayer.Get();
    // The title and line are hung in any case; the rows can be fitted only once the set is stored.
    if (!layer || !rewardConfigSet) return;
    const float half = static_cast<float>(UiScreen::DesignHeight()) / 2;
    // The band is measured from the screen's middle. On a canvas 1920 high with a line, no notch
    // and no banner, it runs from 390 down to -760. Two rows reach 300 either side of 150, so
    // their top at 450 is too high and the code goes on to fit them.
    const float top = half - kUnderTopBars - notch - kTitleHeight - (withLine ? kLineHeight : 0);
    const float bottom = -half + kTapTop + (ADU::IsMatchAdShowEnv_Banner() ? kBannerLift : 0);
    const size_t rows = std::max<size_t>(1, (rewardConfigSet->rewardConfigList.size() + 2) / 3);
    const float reach = kGridStep * static_cast<float>(rows - 1) / 2 + kIconReach;
    if (kGridMiddleY + reach <= top && kGridMiddleY - reach >= bottom) return;
    // Moved no further than it takes to clear the band's edges.
    const float scale = std::min(1.0f, (top - bottom) / (2 * reach));
    // The scale is capped so that twice the scaled reach fits the band, which keeps clamp's lower
    // bound from passing its upper one. In the example the scale stays 1 and the middle drops from
    // 150 to 90.
    const float middle = std::clamp(kGridMiddleY, bottom + reach * scale, top - reach * scale);
    layer->SetLocalScale(scale);
    // The grid's middle lies at 150 in the layer's own space and is scaled with it, so that much
    // is taken off: 90 - 150 moves the layer to -60.
    layer->SetLocalPosition({0, middle - kGridMiddleY * scale, 0});
}

void RewardOverlay::ShowRewards(SingleRewardType kind, float rootScale) {
    Node* layer = rewardBoxLayer.Get();
    if (!rewardConfigSet || !layer) return;
    const std::vector<RewardConfig> rewards = rewardConfigSet->rewardConfigList;
    const size_t n = rewards.size();
    endPosList = GetRewardsPos(n);
    for (size_t i = 0; i < n; ++i) {
        // Place i takes the reward counted from the end, so with three rewards place 0 shows
        // rewards[2]. The callback carries i, which ties the icon to its place whenever its
        // instance arrives; a failed one leaves its place empty.
        const RewardConfig reward = rewards[n - 1 - i];
        AssetUEx::Instantiate(
            *this, SingleReward::kPrefabPath, layer,
            InstanceCallback(*this, [this, reward, i, kind, rootScale](const std::string&, Node* node) {
                SingleReward* icon = node ? node->Get<SingleReward>() : nullptr;
                if (!icon) return;
                icon->SetData(reward, kind, {}, 0, true, ShowCoinBarType::ShowCoinBarType_None);
                if (Node* shown = icon->root.Get()) shown->SetActive(true);
                ShowBoxRewards(*icon, i, rootScale);
                singleRewardList.emplace_back(*icon);
            }));
    }
    SortByScreenX(singleRewardList);
}

// Sets the order in which FlyListStaggered walks the icons. Five icons at x -300, 0, 300, -150 and
// 150 come out as -300, -150, 0, 150, 300, so the two rows leave mixed.
void RewardOverlay::SortByScreenX(std::vector<Ref<SingleReward>>& icons) {
    // An icon already gone sorts after every live one, so the order stays a true order.
    const auto x = [](const Ref<SingleReward>& icon) {
        const SingleReward* live = icon.Get();
        return live ? live->GetNode().WorldPosition().x : std::numeric_limits<float>::infinity();
    };
    StableSort(icons, [&x](const Ref<SingleReward>& a, const Ref<SingleReward>& b) { return x(a) < x(b); });
}

void RewardOverlay::ShowBoxRewards(SingleReward& reward, size_t rewardIdx, float rootScale) {
    reward.SetRootScale(rootScale);
    Node& node = reward.GetNode();
    node.SetLocalScale(0.3f);
    CanvasGroup* group = reward.canvasGroup.Get();
    if (group) group->alpha = 0;
    // An index beyond the list falls back to the layer's origin.
    const glm::vec2 place = rewardIdx < endPosList.size() ? endPosList[rewardIdx] : glm::vec2(0);
    node.SetLocalPosition({place.x, place.y, 0});
    Tweens& tweens = GetTweens();
    // Grows to 1.1 in 1/12 s while fading in, then settles at 1 in 0.1 s. The pop drives the
    // node's own scale, so rootScale is handed to the reward separately.
    Sequence pop = tweens.MakeSequence();
    pop.Append(tweens.Scale(&node, 1.1f, 1.0f / 12));
    if (group) pop.Join(tweens.Fade(group, 1, 0.05f));
    pop.Append(tweens.Scale(&node, 1.0f, 0.1f));
    AudioMgr::PlaySound(kPropAppearSound);
}

void RewardOverlay::FlyListStaggered() {
    for (size_t k = 0; k < singleRewardList.size(); ++k) {
        Ref<SingleReward> icon = singleRewardList[k];
        // The first icon leaves with no delay, the fifth after 0.48 s. Each call holds a Ref, so
        // an icon destroyed while waiting is passed over.
        DelayCallU::DelayCall(&GetNode(), kIconStagger * static_cast<float>(k), [icon] {
            if (SingleReward* reward = icon.Get()) reward->BoxClicked();
        });
    }
}

}  // namespace vr
