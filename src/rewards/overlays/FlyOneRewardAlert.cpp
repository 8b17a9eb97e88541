/*
 * Brings one reward icon along a curve into the middle of the window and later sends it on to its
 * target. The overload taking a config creates the icon at the given place and passes it to the
 * overload taking a node, which starts FlyOneReward. That routine lands the icon, brings in the
 * texts one after another and then enables the button. StartFlyOut runs the second half: the small
 * texts shrink away, the icon flies, the title fades, the main screen is told and the window
 * closes. Both routines reach the icon through rewardObj.
 */
#include "rewards/overlays/FlyOneRewardAlert.h"

#include "app/AudioMgr.h"
#include "app/text/TextU.h"
#include "core/ObserverMgr.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Node.h"

#include <utility>

namespace vr {

VR_REGISTER_COMPONENT(FlyOneRewardAlert)

namespace {

constexpr float kFlightTime = 0.5833333f;
constexpr float kArrivalScale = 1.2f;
constexpr float kSuperColourArrivalScale = 1.13f;
constexpr float kEndScale = 0.7f;
constexpr float kTitleMargin = 80;
constexpr std::string_view kArriveSound = "MainScene/Get_Rewards";
constexpr std::string_view kTapPulseClip = "TapTxt_BigSmall";

// An empty id switches the line off and leaves its text alone; any other id switches it on before
// the text is set.
void ShowTextId(const Ref<RichTextEx>& text, const std::string& id) {
    RichTextEx* rich = text.Get();
    if (!rich) return;
    rich->GetNode().SetActive(!id.empty());
    if (!id.empty()) rich->SetTextId(id);
}

}  // namespace

AssetQueuePtr FlyOneRewardAlert::PreLoad(int32_t itemId) {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    AssetUEx::LoadItemSprite(queue, itemId, false, {});
    AssetUEx_AssetQueue::LoadAsset(queue, SingleReward::kPrefabPath, {}, AssetKind::Template);
    return queue;
}

void FlyOneRewardAlert::ShowRewardLayer(const RewardConfig& rewardConfig, glm::vec3 fromPos, float fromScale,
                                        const std::string& titleId, const std::string& infoId,
                                        const std::string& taptoId, OwnedCallback<> callback) {
    // Stored before the first early return, so that CloseEmpty finds it in place. The parameter
    // itself moves into the load callback, which hands it to the other overload.
    closeCallback = callback;
    Node* layer = rewardBoxLayer.Get();
    if (!layer) return CloseEmpty();
    AssetUEx::Instantiate(*this, SingleReward::kPrefabPath, layer,
                          InstanceCallback(*this, [this, rewardConfig, fromPos, fromScale, titleId, infoId, taptoId,
                                                   callback = std::move(callback)](const std::string&, Node* node) {
                              SingleReward* icon = node ? node->Get<SingleReward>() : nullptr;
                              if (!icon) return CloseEmpty();
                              node->SetWorldPosition(fromPos);
                              node->SetLocalScale(fromScale);
                              // The flight callback is empty because this window times its own
                              // ending in FlyOut and does not wait for the landing.
                              icon->SetData(rewardConfig, SingleRewardType::None, {}, 0, false,
                                            ShowCoinBarType::ShowCoinBarType_None);
                              icon->SetEndScale(kEndScale);
                              if (Node* shown = icon->root.Get()) shown->SetActive(true);
                              ShowRewardLayer(node, titleId, infoId, taptoId, callback);
                          }));
}

void FlyOneRewardAlert::ShowRewardLayer(Node* shownReward, const std::string& titleId, const std::string& infoId,
                                        const std::string& taptoId, OwnedCallback<> callback) {
    closeCallback = std::move(callback);
    isNeedFly = true;
    SingleReward* icon = shownReward ? shownReward->Get<SingleReward>() : nullptr;
    if (!icon) return CloseEmpty();
    rewardObj = *icon;
    StartRoutine(FlyOneReward());
    ShowTextId(title, titleId);
    ShowTextId(infoTxt, infoId);
    if (Label* tap = tapToContinueTxt.Get(); tap && !taptoId.empty()) tap->SetText(TextU::GetText(taptoId));
}

Routine FlyOneRewardAlert::FlyOneReward() {
    Tweens& tweens = GetTweens();
    SingleReward* icon = rewardObj.Get();
    Node* layer = rewardBoxLayer.Get();
    if (!icon || !layer) co_return;
    Node* node = &icon->GetNode();
    // The icon joins the layer before its local position is read, so that startPos and the centre
    // at (0, 0) are in the same units.
    node->SetParent(layer, true);
    startPos = node->LocalPosition();
    endPos = {0, 0, startPos.z};
    node->SetAsFirstSibling();
    AudioMgr::PlaySound(kArriveSound);
    const glm::vec3 from = startPos;
    const glm::vec3 to = endPos;
    // The control point lies halfway across but half the height further out, so the icon first
    // swings away from the centre. From (200, -400) to (0, 0) it is x = 100 and y = -400 + (-400 -
    // 0) / 2 = -600.
    const glm::vec3 control{(from.x + to.x) / 2, from.y + (from.y - to.y) / 2, from.z};
    // The icon can be destroyed during the waits below, so the landing gets a Ref and not the raw
    // pointer.
    Ref<Node> flying(*node);
    Tween flight = CurveFlight(*node, from, control, to, kFlightTime).SetEase(Ease::InCubic);
    const bool superColour = icon->itemId == kSuperColour;
    tweens.Scale(node, superColour ? kSuperColourArrivalScale : kArrivalScale, kFlightTime).SetEase(Ease::OutSine);
    // This wait and the 1/30 s after the glow add up to the flight time, 0.55 + 0.033 = 0.583, so
    // the glow starts to fade in just before the icon lands.
    co_await Seconds(0.55);

    if (Node* glow = bgEffect.Get()) {
        glow->SetActive(true);
        glow->SetLocalPosition(endPos);
        if (CanvasGroup* group = bgCanvasGroup.Get()) tweens.Fade(group, 1, 0.5f);
    }
    co_await Seconds(1.0 / 30);

    // The curve is ended first, so that no late step of it can move the icon away from where
    // LandInCentre puts it.
    flight.Kill();
    LandInCentre(flying);
    if (RichTextEx* heading = title.Get())
        tweens.Scale(&heading->GetNode(), TitleFitScale(kTitleMargin), 0.5f).SetEase(Ease::OutBack);
    co_await FixedFrames(4);

    if (RichTextEx* info = infoTxt.Get()) {
        info->GetNode().SetLocalScale(0.13f);
        tweens.Scale(&info->GetNode(), 1.0f, 0.3666667f).SetEase(Ease::OutBack);
    }
    co_await FixedFrames(2);

    // Enabled only after the landing, because a tap leads to RewardFly, which would compete with
    // the flight into the centre.
    if (ButtonEx* button = getRewardBtn.Get()) button->SetInteractable(true);
    if (Label* tap = tapToContinueTxt.Get()) {
        Node& line = tap->GetNode();
        line.SetActive(true);
        line.SetLocalScale(0.28f);
        // The pulse begins when the growing has finished, so the two do not scale the line at
        // once. The player is held by a Ref and looked up again at that time.
        Ref<ClipPlayer> pulse = tapToContinueAnimator;
        tweens.Scale(&line, 1.0f, 0.167f).SetEase(Ease::OutBack).OnComplete(*this, [pulse] {
            if (ClipPlayer* clips = pulse.Get()) clips->Play(kTapPulseClip);
        });
    }
}

void FlyOneRewardAlert::StartFlyOut() { StartRoutine(FlyOut()); }

Routine FlyOneRewardAlert::FlyOut() {
    Tweens& tweens = GetTweens();
    Node* tap = tapToContinueTxt.Get() ? &tapToContinueTxt->GetNode() : nullptr;
    Node* info = infoTxt.Get() ? &infoTxt->GetNode() : nullptr;
    // The pulse has to stop before the line is scaled by tweens.
    if (ClipPlayer* clips = tapToContinueAnimator.Get()) clips->SetEnabled(false);
    for (Node* text : {tap, info}) {
        if (!text) continue;
        // The button is enabled while the tap line is still growing in, so a quick tap can arrive
        // with that tween running. Killing it also drops its step that would start the pulse.
        tweens.KillTweensOf(*text);
        tweens.Scale(text, 1.1f, 0.1f);
    }
    co_await FixedFrames(6);

    for (Node* text : {tap, info}) {
        if (!text) continue;
        tweens.KillTweensOf(*text);
        tweens.Scale(text, 0.0f, 0.15f);
    }
    co_await Seconds(0.15);

    if (info) info->SetActive(false);
    if (ButtonEx* button = getRewardBtn.Get()) button->SetInteractable(false);
    co_await FixedFrames(1);

    if (SingleReward* icon = rewardObj.Get()) icon->RewardFly();
    co_await Seconds(0.1);

    FadeOutEnding({title.Get() ? &title->GetNode() : nullptr});
    co_await Seconds(0.95);

    // Sent 0.1 + 0.95 = 1.05 s after RewardFly. The window stays another 1.4 s, so it closes about
    // 2.45 s after the icon set off.
    ObserverMgr::Notify_WithArray("MainSceneUI_CollectActivityRewardsFinished");
    co_await Seconds(1.4);

    CloseView(true);
}

}  // namespace vr
