/*
 * Plays the merge board's reward window in two ways, both resting on the base class's grid, pop-in
 * and fly-out. A show call fills in the texts, stores the callback and the sorted set, then starts
 * a routine that brings the rewards in and lets the button be tapped near its end. That tap comes
 * back through the base class to StartFlyOut, and FlyOut sends the icons off, fades the rest and
 * closes. The routines read rewardConfigSet, so it must be stored before they start.
 */
#include "rewards/overlays/FlyRewardMergeActivity.h"

#include "app/AudioMgr.h"
#include "app/text/TextU.h"
#include "core/AssetQueue.h"
#include "core/ObserverMgr.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Node.h"
#include "meta/merge/MergeData.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

namespace vr {

VR_REGISTER_COMPONENT(FlyRewardMergeActivity)

namespace {

constexpr std::string_view kDefaultTitle = "1002027";
constexpr std::string_view kBoxTitle = "1002025";
constexpr std::string_view kItemsName = "1002003";
constexpr float kTitleMargin = 40;
constexpr float kSingleRootScale = 1.2f;
constexpr float kRootScale = 0.86f;
constexpr float kCountDownTime = 1;
constexpr std::string_view kOpenSound = "MainScene/Gift_box_open";

bool Festive(ActivityTheme theme) {
    return theme == ActivityTheme::Halloween || theme == ActivityTheme::ThanksgivingDay ||
           theme == ActivityTheme::Christmas;
}

}  // namespace

void FlyRewardMergeActivity::Start() {
    Super::Start();
    // Hidden by scale and not by SetActive, because PopTextsIn and FlyOut read the active flag to
    // learn whether there is a line to show.
    if (RichTextEx* desc = descTxt.Get()) desc->GetNode().SetLocalScale(0.0f);
}

// A lone reward is drawn at 1.2, two or more at 0.86; with no set stored yet the smaller scale is
// used.
float FlyRewardMergeActivity::RootScale() const {
    return rewardConfigSet && rewardConfigSet->rewardConfigList.size() == 1 ? kSingleRootScale : kRootScale;
}

void FlyRewardMergeActivity::ShowRewardLayer(const std::optional<RewardConfigSet>& set, const std::string& titleName,
                                             const std::string& desc, bool needFly, OwnedCallback<> callback) {
    isNeedFly = needFly;
    const std::string heading = titleName.empty() ? TextU::GetText(std::string(kDefaultTitle)) : titleName;
    if (RichTextEx* text = title.Get()) text->SetTextStr(heading);
    if (RichTextEx* line = descTxt.Get(); line && !desc.empty()) {
        line->GetNode().SetActive(true);
        line->SetTextStr(desc);
    }
    rewardObj = {};
    closeCallback = std::move(callback);
    // The callback is stored before this test because CloseEmpty hands closeCallback on.
    if (!set || set->rewardConfigList.empty()) return CloseEmpty();
    rewardConfigSet = set;
    // Sorts the window's own copy, so the caller's set keeps its order.
    SortRewards(rewardConfigSet->rewardConfigList);
    StartRoutine(ShowMoreRewardAni());
}

void FlyRewardMergeActivity::ShowMergeBoxRewardLayer(int32_t leftOver, const std::optional<RewardConfigSet>& set,
                                                     bool needFly, OwnedCallback<> callback) {
    isNeedFly = needFly;
    if (RichTextEx* text = title.Get()) text->SetTextStr(TextU::GetText(std::string(kBoxTitle)));
    if (RichTextEx* line = descTxt.Get()) {
        const std::string format = TextU::GetText(Festive(MergeData::Instance().Theme) ? "2018032" : "2018019");
        line->GetNode().SetActive(true);
        // The format comes from the text table, so it needs fmt::runtime and is checked only when
        // it runs: fmt throws if the text asks for more than the one argument given.
        line->SetTextStr(fmt::format(fmt::runtime(format), TextU::GetText(std::string(kItemsName))));
    }
    rewardObj = {};
    closeCallback = std::move(callback);
    if (!set || set->rewardConfigList.empty()) return CloseEmpty();
    rewardConfigSet = set;
    SortRewards(rewardConfigSet->rewardConfigList);
    boxNum = leftOver;
    StartRoutine(ShowMergeBoxRewards(leftOver));
}

void FlyRewardMergeActivity::PopTextsIn() {
    // The title starts after 25/60 s, about 0.42 s, and the line at 0.5 s, so the two overlap.
    PopTitleIn(kTitleMargin, 25.0f / 60, 0.5f, false);
    if (RichTextEx* line = descTxt.Get(); line && line->GetNode().ActiveSelf())
        GetTweens().Scale(&line->GetNode(), 1.0f, 0.5f).SetDelay(0.5f);
}

Routine FlyRewardMergeActivity::ShowMoreRewardAni() {
    AudioMgr::PlaySound(kOpenSound);
    Node* line = descTxt.Get() ? &descTxt->GetNode() : nullptr;
    // Needs rewardConfigSet, whose size decides whether the reward layer moves or shrinks, and
    // comes before ShowRewards so that the icons pop in on a layer already in place.
    HangTitleOverRows(line, line && line->ActiveSelf());
    PopTextsIn();
    co_await FixedFrames(7);
    ShowRewards(SingleRewardType::CollectActivityReward, RootScale());
    co_await Seconds(0.1);
    if (ButtonEx* button = getRewardBtn.Get()) button->SetInteractable(true);
    ShowTapToContinueText();
}

// Shows the leftover items as one icon, counts it down, then brings in the rewards. The box icon
// stays out of singleRewardList, so the fly-out sends off the rewards alone.
Routine FlyRewardMergeActivity::ShowMergeBoxRewards(int32_t count) {
    Tweens& tweens = GetTweens();
    AudioMgr::PlaySound(kOpenSound);
    // A single place at the layer's origin, which the box looks up with index 0; ShowRewards later
    // replaces it with the rewards' grid.
    endPosList = {{0, 0}};
    const RewardConfig box(kMergeItem, count);
    PopTextsIn();
    co_await FixedFrames(7);

    // Shared between the routine and the callback. A failed instance sets answered but leaves made
    // empty, so the wait below ends and the countdown is skipped.
    auto answered = std::make_shared<bool>(false);
    auto made = std::make_shared<Ref<SingleReward>>();
    if (Node* layer = rewardBoxLayer.Get()) {
        const float rootScale = RootScale();
        AssetUEx::Instantiate(
            *this, SingleReward::kPrefabPath, layer,
            InstanceCallback(*this, [this, box, answered, made, rootScale](const std::string&, Node* node) {
                *answered = true;
                SingleReward* icon = node ? node->Get<SingleReward>() : nullptr;
                if (!icon) return;
                icon->SetData(box, SingleRewardType::CollectActivityReward, {}, 0, true,
                              ShowCoinBarType::ShowCoinBarType_None);
                if (Node* root = icon->root.Get()) root->SetActive(true);
                ShowBoxRewards(*icon, 0, rootScale);
                *made = *icon;
            }));
    } else {
        *answered = true;
    }
    while (!*answered) co_await NextFrame();

    if (made->Get()) {
        co_await Seconds(0.5);
        const Ref<SingleReward> icon = *made;
        // Five leftovers run from x5 down towards x0 within a second. The Ref is asked again at
        // each tick, since the icon may be gone by then.
        Tween countDown = tweens.To([count] { return count; },
                                    [icon](int value) {
                                        SingleReward* shown = icon.Get();
                                        Label* label = shown ? shown->itemNumText.Get() : nullptr;
                                        if (label && label->GetNode().ActiveInHierarchy())
                                            label->SetText("x" + std::to_string(value));
                                    },
                                    0, kCountDownTime);
        co_await Seconds(kCountDownTime);
        // The wait equals the tween's length; killing it here rules out a late tick while the icon
        // shrinks.
        countDown.Kill();
        if (SingleReward* shown = icon.Get()) tweens.Scale(&shown->GetNode(), 0.0f, 1.0f);
    }
    co_await Seconds(0.1);

    if (Node* glow = bgEffect.Get()) glow->SetActive(true);
    ShowRewards(SingleRewardType::CollectActivityReward, RootScale());
    co_await Seconds(0.1);
    if (ButtonEx* button = getRewardBtn.Get()) button->SetInteractable(true);
    ShowTapToContinueText();
}

void FlyRewardMergeActivity::StartFlyOut() {
    // The button stays live during this delay, but FlyItems has already set isClicked, so a second
    // tap does nothing.
    DelayedCall(kFlyOutDelay, [this] {
        if (ButtonEx* button = getRewardBtn.Get()) button->SetInteractable(false);
        StartRoutine(FlyOut());
        HideTapToContinueText();
    });
}

Routine FlyRewardMergeActivity::FlyOut() {
    co_await Seconds(0.25);
    const size_t n = singleRewardList.size();
    FlyListStaggered();
    co_await Seconds(0.25);
    RichTextEx* line = descTxt.Get();
    Node* desc = line && line->GetNode().ActiveSelf() ? &line->GetNode() : nullptr;
    FadeOutEnding({title.Get() ? &title->GetNode() : nullptr, desc});
    // Covers the whole stagger and 2 s more: with 5 icons that is 5 * 0.12 + 2 = 2.6 s, the last
    // having left 0.48 s after the first.
    co_await Seconds(static_cast<double>(n) * kIconStagger + 2);
    CloseView(true);
}

// Replaces the base version, which does both. CloseEmpty ends here too, so a window without
// rewards follows the same rule.
void FlyRewardMergeActivity::AfterFlownClose(const OwnedCallback<>& callback) {
    if (callback)
        callback();
    else
        ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0.2f);
}

}  // namespace vr
