/*
 * Pops one reward up in place, brings in its two lines of text and the glow, and on a tap sends
 * the reward off and closes. ShowRewardLayer fills the texts and creates the icon hidden; once it
 * has loaded, ShowMoreRewardAni plays the entrance with overlapping tweens and enables the button
 * at the end. StartFlyOut waits briefly and starts FlyOut, which finds the icon through rewardObj,
 * fades the texts, closes the window and runs the stored callback.
 */
#include "rewards/overlays/FlyRewardActivity.h"

#include "app/AudioMgr.h"
#include "app/text/TextU.h"
#include "core/AssetQueue.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Node.h"

#include <utility>

namespace vr {

VR_REGISTER_COMPONENT(FlyRewardActivity)

namespace {

constexpr std::string_view kDefaultTitle = "2001046";
constexpr std::string_view kUnlockSound = "LevelScene/SFX_UnlockElement";
constexpr float kRootScale = 0.86f;
constexpr float kPopScale = 1.5f;
constexpr float kTitleMargin = 40;

// Turns a length counted in sixtieths of a second into seconds: 17 gives about 0.283.
float FrameTime(int n) { return static_cast<float>(n) / 60; }

}  // namespace

std::string_view FlyRewardActivity::DescriptionId(int32_t itemId) {
    switch (itemId) {
        case 11:
            return "3006003";
        case 12:
            return "3006006";
        case 13:
            return "3006009";
        default:
            return "3006012";
    }
}

void FlyRewardActivity::Start() {
    Super::Start();
    // The glow starts at nothing, so that ShowMoreRewardAni can grow it to full size.
    if (Node* glow = bgEffect.Get()) glow->SetLocalScale(0.0f);
}

void FlyRewardActivity::ShowRewardLayer(const std::optional<RewardConfig>& reward, std::string titleName,
                                        std::string desc, OwnedCallback<> callback) {
    if (titleName.empty()) titleName = TextU::GetText(std::string(kDefaultTitle));
    // A missing reward is looked up as item 0, which takes the default text.
    if (desc.empty()) desc = TextU::GetText(std::string(DescriptionId(reward ? reward->itemId : 0)));
    if (RichTextEx* heading = title.Get()) heading->SetTextStr(desc);
    if (RichTextEx* second = desc1Text.Get()) second->SetTextStr(titleName);
    // Stays empty until ShowMoreRewardAni has put the new icon in place, so an icon from an
    // earlier call cannot be flown. The callback is stored before the check below, which may close
    // the window at once.
    rewardObj = {};
    closeCallback = std::move(callback);
    Node* layer = rewardBoxLayer.Get();
    if (!reward || !layer) return CloseEmpty();
    rewardConfig = reward;
    const RewardConfig shown = *reward;
    AssetUEx::Instantiate(
        *this, SingleReward::kPrefabPath, layer, InstanceCallback(*this, [this, shown](const std::string&, Node* node) {
            SingleReward* icon = node ? node->Get<SingleReward>() : nullptr;
            if (!icon) return CloseEmpty();
            icon->SetData(shown, SingleRewardType::None, {}, 0, true, ShowCoinBarType::ShowCoinBarType_None);
            if (Node* root = icon->root.Get()) root->SetActive(true);
            // The root is switched on but the node around it off, so nothing shows until the
            // routine has set the position and a scale of zero.
            node->SetActive(false);
            StartRoutine(ShowMoreRewardAni(Ref<SingleReward>(*icon)));
        }));
}

Routine FlyRewardActivity::ShowMoreRewardAni(Ref<SingleReward> shown) {
    Tweens& tweens = GetTweens();
    SingleReward* icon = shown.Get();
    if (!icon) co_return;
    AudioMgr::PlaySound(kUnlockSound);
    Node& node = icon->GetNode();
    node.SetActive(true);
    node.SetLocalPosition({endPos.x, endPos.y, 0});
    node.SetLocalScale(0.0f);
    // This scale and the node's multiply, so the icon ends at 0.86 * 1.5 = 1.29 of its own size.
    icon->SetRootScale(kRootScale);
    rewardObj = shown;
    tweens.Scale(&node, kPopScale, FrameTime(17)).SetEase(Ease::OutBack);
    // The waits are shorter than the tweens they follow, so each piece starts while the one before
    // it is still growing. The button comes on after 11 + 14 + 9 + 13 = 47 fixed frames.
    co_await FixedFrames(11);

    if (RichTextEx* heading = title.Get())
        tweens.Scale(&heading->GetNode(), TitleFitScale(kTitleMargin), FrameTime(35)).SetEase(Ease::OutBack);
    co_await FixedFrames(14);

    if (RichTextEx* second = desc1Text.Get())
        tweens.Scale(&second->GetNode(), 1.0f, FrameTime(17)).SetEase(Ease::OutBack);
    co_await FixedFrames(9);

    if (Node* glow = bgEffect.Get()) {
        glow->SetActive(true);
        tweens.Scale(glow, 1.0f, 1.0f);
    }
    co_await FixedFrames(13);

    if (ButtonEx* button = getRewardBtn.Get()) button->SetInteractable(true);
    ShowTapToContinueText();
}

void FlyRewardActivity::StartFlyOut() {
    DelayedCall(kFlyOutDelay, [this] {
        if (ButtonEx* button = getRewardBtn.Get()) button->SetInteractable(false);
        StartRoutine(FlyOut());
        HideTapToContinueText();
    });
}

Routine FlyRewardActivity::FlyOut() {
    co_await Seconds(0.25);
    // BoxClicked adds its own 0.15 s, so the icon leaves 0.4 s into this routine and the texts
    // begin to fade at 0.5 s.
    if (SingleReward* icon = rewardObj.Get()) icon->BoxClicked();
    co_await Seconds(0.25);
    FadeOutEnding({title.Get() ? &title->GetNode() : nullptr, desc1Text.Get() ? &desc1Text->GetNode() : nullptr});
    co_await Seconds(1);
    // The window may already be going away after the wait; then it is not closed a second time and
    // the callback does not run.
    if (IsDestroyed() || GetNode().Destroying()) co_return;
    OnCloseBtn_KeepBlackBg();
    AfterFlownClose(closeCallback);
}

// The caller's callback decides what comes next; this window sends nothing of its own.
void FlyRewardActivity::AfterFlownClose(const OwnedCallback<>& callback) {
    if (callback) callback();
}

}  // namespace vr
