/*
 * Shows either one icon that flies in from elsewhere on the screen or a whole set of rewards laid
 * out in the window, and sends them to their targets on a tap. The overloads of ShowRewardLayer
 * set the title, the callback and the level pass line; a given icon goes to FlyOneReward, a set
 * goes through TakeSet to ShowMoreRewardAni. Both routines end by enabling the button. StartFlyOut
 * then leads to the shared FlyOut, which flies the icons, tells the main screen and closes the
 * window.
 */
#include "rewards/overlays/FlyRewardCollectActivity.h"

#include "app/AudioMgr.h"
#include "app/text/TextU.h"
#include "core/ObserverMgr.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Node.h"
#include "meta/events/BattlePassData.h"

#include <utility>

namespace vr {

VR_REGISTER_COMPONENT(FlyRewardCollectActivity)

namespace {

constexpr float kTitleMargin = 40;
constexpr float kFlightTime = 0.65f;
constexpr float kArrivalScale = 1.2f;
constexpr float kRootScale = 0.86f;
constexpr std::string_view kArriveSound = "MainScene/Get_Rewards";
constexpr std::string_view kOpenSound = "MainScene/Gift_box_open";

}  // namespace

// The theme matters only for the battle pass: with the Christmas theme it gives 2012087, while a
// stage reward gives 2005008 under any theme.
std::string_view FlyRewardCollectActivity::TitleId(ModuleType activityType) {
    if (activityType == ModuleType::StageReward) return "2005008";
    if (activityType != ModuleType::BattlePass) return kDefaultTitle;
    switch (BattlePassData::Instance().Theme) {
        case ActivityTheme::Halloween:
            return "2012047";
        case ActivityTheme::ThanksgivingDay:
            return "2012067";
        case ActivityTheme::Christmas:
            return "2012087";
        default:
            return "2012025";
    }
}

// Callers store closeCallback and set the title first, because this may close the window at once
// or start the entrance that scales the title.
void FlyRewardCollectActivity::TakeSet(const std::optional<RewardConfigSet>& set) {
    rewardObj = {};
    if (!set || set->rewardConfigList.empty()) return CloseEmpty();
    rewardConfigSet = set;
    // The set was copied into the window, so sorting changes the order shown here and leaves the
    // caller's list as it was.
    SortRewards(rewardConfigSet->rewardConfigList);
    StartRoutine(ShowMoreRewardAni());
}

void FlyRewardCollectActivity::ShowRewardLayer(Node* shownReward, const std::optional<RewardConfigSet>& set,
                                               bool isLevelPassReward3, OwnedCallback<> callback) {
    isNeedFly = true;
    if (RichTextEx* heading = title.Get()) heading->SetTextStr(TextU::GetText(std::string(kDefaultTitle)));
    closeCallback = std::move(callback);
    SingleReward* icon = shownReward ? shownReward->Get<SingleReward>() : nullptr;
    if (icon) {
        rewardObj = *icon;
        // FlyOut does not use rewardObj, so a single icon has to be in the list as well. The set
        // is cleared because nothing from it is shown.
        singleRewardList.emplace_back(*icon);
        rewardConfigSet.reset();
        StartRoutine(FlyOneReward());
    } else {
        // Without a usable icon the set is shown instead; if that is missing or empty too, the
        // window closes.
        TakeSet(set);
    }
    if (Node* line = levelPassTxt.Get()) line->SetActive(isLevelPassReward3);
}

void FlyRewardCollectActivity::ShowRewardLayer(const std::optional<RewardConfigSet>& set, ModuleType activityType,
                                               bool needFly, OwnedCallback<> callback) {
    isNeedFly = needFly;
    if (RichTextEx* heading = title.Get()) heading->SetTextStr(TextU::GetText(std::string(TitleId(activityType))));
    closeCallback = std::move(callback);
    TakeSet(set);
    if (Node* line = levelPassTxt.Get()) line->SetActive(false);
}

void FlyRewardCollectActivity::ShowRewardLayer(const std::optional<RewardConfigSet>& set, const std::string& titleName,
                                               OwnedCallback<> callback) {
    const std::string shown = titleName.empty() ? TextU::GetText(std::string(kDefaultTitle)) : titleName;
    if (RichTextEx* heading = title.Get()) heading->SetTextStr(shown);
    closeCallback = std::move(callback);
    TakeSet(set);
    if (Node* line = levelPassTxt.Get()) line->SetActive(false);
}

Routine FlyRewardCollectActivity::FlyOneReward() {
    Tweens& tweens = GetTweens();
    PopTitleIn(kTitleMargin, 0.5f, 0.5f, false);
    SingleReward* icon = rewardObj.Get();
    Node* layer = rewardBoxLayer.Get();
    if (!icon || !layer) co_return;
    Node* node = &icon->GetNode();
    // Reparented before the position is read, so that the curve starts and ends in the layer's
    // units.
    node->SetParent(layer, true);
    startPos = node->LocalPosition();
    endPos = {0, 0, startPos.z};
    node->SetAsFirstSibling();
    AudioMgr::PlaySound(kArriveSound);
    const glm::vec3 from = startPos;
    const glm::vec3 to = endPos;
    // The control point is a fifth of the way in across and three tenths further out in height,
    // which bends the path outwards at first. From (300, -500) to (0, 0) it is x = 300 - 60 = 240
    // and y = -500 - 150 = -650.
    const glm::vec3 control{from.x - 0.2f * (from.x - to.x), from.y + 0.3f * (from.y - to.y), from.z};
    Ref<Node> flying(*node);
    Tween flight = CurveFlight(*node, from, control, to, kFlightTime).SetEase(Ease::InCubic);
    tweens.Scale(node, kArrivalScale, kFlightTime).SetEase(Ease::OutSine);
    co_await Seconds(kFlightTime);

    // The curve has had its full time by now; killing it makes sure that LandInCentre has the last
    // word on the position.
    flight.Kill();
    LandInCentre(flying);
    if (Node* glow = bgEffect.Get()) {
        glow->SetActive(true);
        glow->SetLocalPosition(endPos);
        if (CanvasGroup* group = bgCanvasGroup.Get()) tweens.Fade(group, 1, 0.5f);
    }
    co_await Seconds(0.1);

    if (ButtonEx* button = getRewardBtn.Get()) button->SetInteractable(true);
    ShowTapToContinueText();
}

Routine FlyRewardCollectActivity::ShowMoreRewardAni() {
    AudioMgr::PlaySound(kOpenSound);
    Node* line = levelPassTxt.Get();
    // The level pass line is taken into account only while it is switched on, so a hidden one is
    // not counted with the title.
    HangTitleOverRows(line, line && line->ActiveSelf());
    PopTitleIn(kTitleMargin, 25.0f / 60, 0.5f, false);
    co_await FixedFrames(7);
    // The rows appear seven fixed frames after the title starts to pop in, while it is still
    // growing. The button follows 0.1 s later.
    ShowRewards(SingleRewardType::CollectActivityReward, kRootScale);
    co_await Seconds(0.1);
    if (ButtonEx* button = getRewardBtn.Get()) button->SetInteractable(true);
    ShowTapToContinueText();
}

void FlyRewardCollectActivity::StartFlyOut() {
    DelayedCall(kFlyOutDelay, [this] {
        if (ButtonEx* button = getRewardBtn.Get()) button->SetInteractable(false);
        // The line is hidden at once because the fade in FlyOut covers only the title.
        if (Node* line = levelPassTxt.Get()) line->SetActive(false);
        StartRoutine(FlyOut());
        HideTapToContinueText();
    });
}

Routine FlyRewardCollectActivity::FlyOut() {
    co_await Seconds(0.25);
    FlyListStaggered();
    co_await Seconds(0.25);
    FadeOutEnding({title.Get() ? &title->GetNode() : nullptr});
    co_await Seconds(0.95);
    // Sent 0.25 + 0.95 = 1.2 s after the icons are told to fly. The window then stays for
    // closeViewDelayTime before it closes.
    ObserverMgr::Notify_WithArray("MainSceneUI_CollectActivityRewardsFinished");
    co_await Seconds(closeViewDelayTime);
    CloseView(true);
}

}  // namespace vr
