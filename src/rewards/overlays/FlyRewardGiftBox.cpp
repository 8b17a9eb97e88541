/*
 * Runs the whole life of a handed-over gift box as a chain of timed routines. ShowRewardLayer
 * takes the box, lays out the screen and starts Flight; Flight lands the box and either goes
 * straight into Opening or waits for a tap to start it; Opening releases the icons through
 * RewardsOut. A later tap goes to the inherited FlyItems, and StartFlyOut picks one of two
 * endings. The pair isOpening and isOpened decides what a tap means at each moment, while
 * rewardsBoxType selects the flight curve, the appear sounds and the ending.
 */
#include "rewards/overlays/FlyRewardGiftBox.h"

#include "app/AudioMgr.h"
#include "app/items/RewardU.h"
#include "core/AssetQueue.h"
#include "core/ObserverMgr.h"
#include "core/PlatformU.h"
#include "core/ScreenU.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiScreen.h"
#include "meta/daily/SignAlert.h"
#include "services/ads/ADU.h"
#include "ui/AlertMgr.h"

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(FlyRewardGiftBox)

namespace {

constexpr float kFlightTime = 0.65f;
constexpr float kFlightScale = 0.7f;
constexpr float kFade = 0.25f;
// Stands in for the length of the "disappear" clip when the box has no player or no such clip, so
// Opening still pauses before the burst.
constexpr float kNoDisappearClip = 0.16f;
// Added to both x and y to park preloaded effects far outside the screen until ShowEffect brings
// them to the box.
constexpr float kAwayX = 9999;
constexpr std::string_view kFlySound = "MainScene/Gift_box_Fly_Land";
constexpr std::string_view kOpenSound = "MainScene/Gift_box_open";
constexpr std::string_view kAppearSound = "MainScene/SFX_PropAppear";

// The main screen's counters fill the top of the screen to this far below the notch; the title hangs under them.
constexpr float kUnderTopBars = 280;
// Room kept free for the title between the top bars and the band where the box and rewards are
// fitted.
constexpr float kTitleHeight = 150;
// The tap line stands this far over the screen's foot (the template's place for it), clear of the main screen's Play
// button, and the rewards keep this far above it.
constexpr float kTapOverFoot = 440;
constexpr float kOverTap = 60;
// How far a reward's icon with its count, or the landed box, reaches from its place.
constexpr float kIconReach = 150;

// An empty player is ignored, so a box without clips still goes through the same steps, without
// animation.
void Play(const Ref<ClipPlayer>& player, std::string_view clip, bool loop) {
    if (ClipPlayer* clips = player.Get()) clips->Play(clip, ClipPlay{.loop = loop});
}

}  // namespace

// Full rows stand at x -2, 0 and 2, and a shorter last row is centred. For n = 5 there are two
// rows with middle 0.5: the first lies at y 151, the last at y 149 with x -1 and 1. The tiny
// offsets give each icon a direction to spring in while all seem to leave the box. The order must
// match GetRewardsPos, because RewardsOut pairs the two lists by index.
std::vector<glm::vec2> FlyRewardGiftBox::StartPositions(size_t n) {
    if (n < 2) return {{0, 0}};
    const size_t rows = (n + 2) / 3;
    const float middle = static_cast<float>(rows - 1) / 2;
    std::vector<glm::vec2> starts;
    starts.reserve(n);
    for (size_t i = 0; i < 3 * (rows - 1); ++i)
        starts.emplace_back(2 * (static_cast<float>(i % 3) - 1), 150 + 2 * (middle - static_cast<float>(i / 3)));
    const size_t last = n - 3 * (rows - 1);
    const float y = 150 + 2 * (middle - static_cast<float>(rows - 1));
    for (size_t k = 0; k < last; ++k) starts.emplace_back(2 * static_cast<float>(k) - static_cast<float>(last - 1), y);
    return starts;
}

// Both flags false means closed and waiting, the state in which a tap opens the box.
void FlyRewardGiftBox::Start() {
    Super::Start();
    isOpening = false;
    isOpened = false;
    if (Image* backdrop = blackBgImg.Get()) backdrop->color.a = 0;
}

// The box came from the caller, so it is destroyed explicitly rather than left to go with this
// window's own nodes. A box that is already gone leaves an empty Ref and is skipped.
void FlyRewardGiftBox::OnDestroy() {
    if (Node* box = rewardBoxObj.Get()) box->GetWorld().Destroy(*box);
    rewardBoxObj = {};
    isOpening = false;
    isOpened = false;
    Super::OnDestroy();
}

// Takes charge of the box even when there is nothing to show: on a missing set, an empty list or a
// missing layer the box is destroyed and the window closes. LayOut has to run before Flight, since
// Flight puts the box under the layer and measures its path in the layer's coordinates.
void FlyRewardGiftBox::ShowRewardLayer(Node* box, const std::optional<RewardConfigSet>& set, const std::string& boxType,
                                       const std::string&) {
    rewardsBoxType = boxType;
    if (!box || !set || set->rewardConfigList.empty() || !rewardBoxLayer) {
        if (box) box->GetWorld().Destroy(*box);
        return CloseEmpty();
    }
    rewardBoxObj = Ref<Node>(*box);
    LayOut(set->rewardConfigList.size());
    if (auto* clips = box->Get<ClipPlayer>()) rewardBoxAnim = Ref<ClipPlayer>(*clips);
    rewardConfigSet = set;
    SortRewards(rewardConfigSet->rewardConfigList);
    PreloadEffects();
    RewardU::PreLoadItemIcons(*this, rewardConfigSet->rewardConfigList, {});
    StartRoutine(Flight());
}

// Works in design units with zero at the screen's centre. With a height of 1920, no notch and no
// banner, top is 960 - 280 - 150 = 530 and bottom is -960 + 440 + 60 = -460, a band of 990. One
// row needs 2 * 150 = 300, so the scale stays 1; more rows than fit shrink the layer, which is
// never enlarged.
void FlyRewardGiftBox::LayOut(size_t rewards) {
    const float half = static_cast<float>(UiScreen::DesignHeight()) / 2;
    const float underBars = kUnderTopBars + static_cast<float>(ScreenU::GetNotchHeight());
    if (RichTextEx* heading = title.Get())
        if (Node* banner = heading->GetNode().Parent()) RectTransform::Of(*banner).SetAnchoredPosition({0, -underBars});
    // An advertising banner at the foot raises the lower edge of the band.
    const float lift = ADU::IsMatchAdShowEnv_Banner() ? kBannerLift : 0;
    const float top = half - underBars - kTitleHeight;
    const float bottom = -half + kTapOverFoot + lift + kOverTap;
    const size_t rows = std::max<size_t>(1, (rewards + 2) / 3);
    const float reach = kGridStep * static_cast<float>(rows - 1) / 2 + kIconReach;
    const float scale = std::min(1.0f, (top - bottom) / (2 * reach));
    // The grid's own middle is not the layer's origin, so its scaled offset is taken off to bring
    // the rows to the middle of the band.
    const float middle = (top + bottom) / 2 - kGridMiddleY * scale;
    // The mask gets the same position and scale as the layer, so that both keep sharing one
    // coordinate space.
    for (Node* layer : {rewardBoxLayer.Get(), giftBoxMask.Get()}) {
        if (!layer) continue;
        layer->SetLocalPosition({0, middle, 0});
        layer->SetLocalScale(scale);
    }
}

// Loads the three effects early so that they can appear on the beat during Flight and Opening.
// Each one is parked inactive and far away; the glow also starts at alpha 0, because Flight fades
// it in.
void FlyRewardGiftBox::PreloadEffects() {
    Node* layer = rewardBoxLayer.Get();
    const glm::vec3 away = endPos + glm::vec3(kAwayX, kAwayX, 0);
    for (auto [path, field] :
         {std::pair{&boxBgEffectPath, &boxBgEffect}, std::pair{&boxArriveEffectPath, &boxArriveEffect},
          std::pair{&boxExploreEffectPath, &boxExploreEffect}}) {
        // The slot points at a member of this component, so the callback may write through it only
        // while the component lives.
        Ref<Node>* slot = field;
        const bool glow = field == &boxBgEffect;
        AssetUEx::Instantiate(*this, *path, layer,
                              InstanceCallback(*this, [slot, away, glow](const std::string&, Node* node) {
                                  if (!node) return;
                                  *slot = Ref<Node>(*node);
                                  node->SetActive(false);
                                  node->SetLocalPosition(away);
                                  if (!glow) return;
                                  if (auto* group = node->Get<CanvasGroup>()) group->alpha = 0;
                              }));
    }
}

// An effect that has not loaded yet is skipped. Going first among the siblings draws it behind the
// box and the icons.
void FlyRewardGiftBox::ShowEffect(const Ref<Node>& effect) {
    Node* node = effect.Get();
    if (!node) return;
    node->SetActive(true);
    node->SetLocalPosition(endPos);
    node->SetAsFirstSibling();
}

// Flies the box up to y 370, drops it to its resting place at y 150, then brings in the arrival
// light and the glow. The waits add up to 0.65 + 0.13 + 0.18 + 0.1 = 1.06 seconds before the box
// opens or begins to wait for a tap.
Routine FlyRewardGiftBox::Flight() {
    Tweens& tweens = GetTweens();
    Node* box = rewardBoxObj.Get();
    Node* layer = rewardBoxLayer.Get();
    if (!box || !layer) co_return;
    AudioMgr::PlaySound(kFlySound);
    Play(rewardBoxAnim, "idle2", false);
    if (RichTextEx* heading = title.Get()) tweens.Scale(&heading->GetNode(), 1.0f, 0.5f);
    // The box keeps its place on screen while it changes parent, so the local position read next
    // is the true start of the flight in the layer's coordinates.
    box->SetParent(layer, true);
    glm::vec3 at = box->LocalPosition();
    at.z = 0;
    box->SetLocalPosition(at);
    startPos = at;
    posY = 370;
    endPos = {0, 150, 0};
    const glm::vec3 end{0, posY, 0};
    box->SetAsFirstSibling();
    const glm::vec3 s = startPos;
    const bool sign = rewardsBoxType == kSignBox;
    // Control points for the sign-in box's four-point curve. From a start of (200, -400) they are
    // (100, 425) and (0, 425), so the box rises steeply and comes in from above the resting
    // height.
    const glm::vec3 c1{0.5f * endPos.x + 0.5f * s.x, 1.5f * endPos.y - 0.5f * s.y, 0};
    const glm::vec3 c2{endPos.x, 1.5f * endPos.y - 0.5f * s.y, 0};
    // The single control point for the other boxes; it lies 370 below the start, so the path dips
    // before it climbs to the middle.
    const glm::vec3 c{0, s.y - 370, 0};
    // The tween holds a Ref and looks the box up on every step, so a box destroyed in flight is
    // not touched.
    Ref<Node> flying(*box);
    Tween flight = tweens
                       .To([] { return 0.0f; },
                           [flying, s, c1, c2, c, end, sign](float t) {
                               if (Node* n = flying.Get())
                                   n->SetLocalPosition(sign ? BezierU::CalculateCubicBezierPoint(t, s, c1, c2, end)
                                                            : BezierU::CalculateCubicBezierPoint(t, s, c, end));
                           },
                           1.0f, kFlightTime)
                       .SetEase(Ease::OutSine)
                       .SetTarget(*box);
    Tween grow = tweens.Scale(box, kFlightScale, 0.62f);
    if (!sign) grow.SetEase(Ease::InQuad);
    co_await Seconds(kFlightTime);

    // The flight tween must be stopped before the drop begins, or both would write the box's
    // position.
    flight.Kill();
    if (ClipPlayer* clips = rewardBoxAnim.Get()) clips->Stop(0);
    tweens.LocalMove(box, endPos, 0.135f).SetEase(Ease::InOutQuad);
    const Ref<ClipPlayer> player = rewardBoxAnim;
    // The landing clip starts about one frame after the flight clip is stopped, rather than in the
    // same call.
    DelayedCall(1.0f / 60, [player] { Play(player, "active", false); });
    co_await Seconds(0.13);

    ShowEffect(boxArriveEffect);
    co_await Seconds(0.18);

    ShowEffect(boxBgEffect);
    if (Node* glow = boxBgEffect.Get())
        if (auto* group = glow->Get<CanvasGroup>()) tweens.Fade(group, 1, 0.5f);
    co_await Seconds(0.1);

    // Both flags are still false here, so the next tap goes through OnTapBtnClick into Opening.
    if (isOpenGiftNeedClick) {
        Play(rewardBoxAnim, "idle", true);
        if (ButtonEx* button = getRewardBtn.Get()) button->SetInteractable(true);
        ShowTapToContinueText();
        co_return;
    }
    // With isOpening set, taps are ignored until Opening clears it.
    isOpening = true;
    isOpened = true;
    StartRoutine(Opening());
}

// Reached from Flight or from a tap. The icons leave seven fixed frames after the opening effect,
// and the box is hidden 0.1 seconds later, so the burst covers its disappearance.
Routine FlyRewardGiftBox::Opening() {
    ClipPlayer* clips = rewardBoxAnim.Get();
    Play(rewardBoxAnim, "disappear", false);
    co_await Seconds(clips && clips->HasClip("disappear") ? clips->ClipLength("disappear") : kNoDisappearClip);

    AudioMgr::PlaySound(kOpenSound);
    ShowEffect(boxExploreEffect);
    co_await FixedFrames(7);

    RewardsOut();
    co_await Seconds(0.1);

    if (Node* box = rewardBoxObj.Get()) box->SetActive(false);
    ShowTapToContinueText();
    if (ButtonEx* button = getRewardBtn.Get()) button->SetInteractable(true);
    co_await Seconds(0.1);

    // Cleared 0.1 seconds after the button comes back, so a tap in that gap does nothing; from
    // here a tap sends the rewards off.
    isOpening = false;
    isOpened = true;
}

void FlyRewardGiftBox::RewardsOut() {
    Node* layer = rewardBoxLayer.Get();
    if (!layer || !rewardConfigSet) return;
    const std::vector<RewardConfig> rewards = rewardConfigSet->rewardConfigList;
    const size_t n = rewards.size();
    endPosList = GetRewardsPos(n);
    startPosList = StartPositions(n);
    const bool sounds = rewardsBoxType != kSignBox && rewardsBoxType != kSpinBox;
    for (size_t i = 0; i < n; ++i) {
        // The grid is filled from the end of the sorted list: with four rewards, place 0 takes
        // reward 3 and place 3 takes reward 0.
        const RewardConfig reward = rewards[n - 1 - i];
        AssetUEx::Instantiate(*this, SingleReward::kPrefabPath, layer,
                              InstanceCallback(*this, [this, reward, i, n, sounds](const std::string&, Node* node) {
                                  SingleReward* icon = node ? node->Get<SingleReward>() : nullptr;
                                  if (!icon) return;
                                  const glm::vec2 start = startPosList[i];
                                  const glm::vec2 place = endPosList[i];
                                  node->SetLocalPosition({start.x, start.y, 0});
                                  node->SetLocalScale(0.1f);
                                  icon->SetData(reward, SingleRewardType::Box, {}, 0, true,
                                                ShowCoinBarType::ShowCoinBarType_None);
                                  if (Node* root = icon->root.Get()) root->SetActive(true);
                                  singleRewardList.emplace_back(*icon);
                                  // A lone reward is kept in singleRewardList but its node stays
                                  // inactive and gets no spring animation.
                                  if (n < 2) {
                                      node->SetActive(false);
                                      return;
                                  }
                                  icon->SetRootScale(0.86f);
                                  // The icon shoots 5% past its place and then settles back: a run
                                  // of 200 units goes to 210 first.
                                  const glm::vec2 past = start + 1.05f * (place - start);
                                  Tweens& tweens = GetTweens();
                                  Sequence out = tweens.MakeSequence();
                                  out.Append(tweens.LocalMove(node, {past.x, past.y, 0}, 0.2f).SetEase(Ease::OutSine));
                                  out.Join(tweens.Scale(node, 1.0f, 0.18f));
                                  out.Append(tweens.LocalMove(node, {place.x, place.y, 0}, 0.3f).SetEase(Ease::InSine));
                                  if (sounds) AudioMgr::PlaySound(kAppearSound);
                              }));
    }
    SortByScreenX(singleRewardList);
}

// The opened state is tested together with isOpening because Flight sets both flags when the box
// opens by itself.
void FlyRewardGiftBox::OnTapBtnClick() {
    if (isOpened && !isOpening) return FlyItems();
    if (isOpening) return;
    isOpening = true;
    if (ButtonEx* button = getRewardBtn.Get()) button->SetInteractable(false);
    StartRoutine(Opening());
}

void FlyRewardGiftBox::StartFlyOut() {
    // The arrival and opening effects go at once, while the glow is left for FadeGlowAway, which
    // fades it before destroying it.
    DelayedCall(kFlyOutDelay, [this] {
        for (Ref<Node>* effect : {&boxExploreEffect, &boxArriveEffect}) {
            if (Node* node = effect->Get()) node->GetWorld().Destroy(*node);
            *effect = {};
        }
        if (ButtonEx* button = getRewardBtn.Get()) button->SetInteractable(false);
        StartRoutine(rewardsBoxType == kSignBox ? FadeAwayEnding() : FlyOutEnding());
        HideTapToContinueText();
    });
}

void FlyRewardGiftBox::FadeGlowAway() {
    if (Image* backdrop = blackBgImg.Get()) GetTweens().Fade(backdrop, 0, kFade);
    if (RichTextEx* heading = title.Get()) GetTweens().Scale(&heading->GetNode(), 0.0f, kFade);
    Node* glow = boxBgEffect.Get();
    auto* group = glow ? glow->Get<CanvasGroup>() : nullptr;
    if (!group) return;
    const Ref<Node> effect = boxBgEffect;
    // The glow is held by Ref, so the completion step does nothing if it was destroyed during the
    // fade.
    GetTweens().Fade(group, 0, kFade).OnComplete(*this, [effect] {
        if (Node* node = effect.Get()) node->GetWorld().Destroy(*node);
    });
}

// The icons leave after 0.25 seconds, and the window closes 0.25 + 0.35 + 2 seconds later, 2.85 in
// all, which leaves time for the staggered flights before the counters are told to refresh.
Routine FlyRewardGiftBox::FlyOutEnding() {
    co_await Seconds(0.25);
    FlyListStaggered();
    co_await Seconds(0.25);
    FadeOutEnding({});
    FadeGlowAway();
    co_await Seconds(0.35);
    DelayedCall(2, [this] {
        NotifyValuesChanged();
        OnCloseBtn_RemoveBlackBg();
        AfterFlownClose(closeCallback);
    });
}

// Nothing flies to a bar here. The fade acts on a CanvasGroup over the whole layer, added if the
// layer has none, so the icons vanish together.
Routine FlyRewardGiftBox::FadeAwayEnding() {
    co_await Seconds(0.25);
    if (Node* layer = rewardBoxLayer.Get()) {
        auto* group = layer->Get<CanvasGroup>();
        if (!group) group = &layer->Add<CanvasGroup>();
        GetTweens().Fade(group, 0, kFade);
    }
    FadeGlowAway();
    co_await Seconds(0.25);
    NotifyValuesChanged();
    // The black background is kept, and the sign-in alert that follows is opened without a dim of
    // its own.
    OnCloseBtn_KeepBlackBg();
    rewardsBoxType.clear();
    if (AlertMgr* mgr = AlertMgr::Instance())
        mgr->ShowAlert(std::string(SignAlert::kPath), AlertOpenAnim::Play, AlertDim::None,
                       OpenedAs<SignAlert>(*mgr, [](SignAlert& sign) { sign.BoxRewrdsBack(); }), SignAlert::PreLoad());
}

// The spin box first tells the main screen to look for further alerts; the callback then runs if
// there is one.
void FlyRewardGiftBox::AfterFlownClose(const OwnedCallback<>& callback) {
    if (rewardsBoxType == kSpinBox) ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0);
    if (callback) callback();
}

}  // namespace vr
