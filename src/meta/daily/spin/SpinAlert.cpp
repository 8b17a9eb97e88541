/*
 * Runs the daily wheel: a free first spin, further spins against a video, and a box once the day's
 * count is full. SpinLogic draws and counts a spin before the wheel moves, so the Rotateing
 * routine only plays out the slot already held in randomItemId. Control then passes through
 * OnRotateFinish, ShowReward and SetSingleRewardData to OnPickRewardButton, which sends the reward
 * flying to a progress light. When the day's last reward lands, FinalBox pays the box and closes
 * the window. isPlaying, true from the draw to the collection, holds back button refreshes, new
 * spins and closing.
 */
#include "meta/daily/spin/SpinAlert.h"

#include "app/AudioMgr.h"
#include "app/DeviceU.h"
#include "app/items/OwedRewards.h"
#include "app/text/TextU.h"
#include "core/AssetQueue.h"
#include "core/CoroutineU.h"
#include "core/ObserverMgr.h"
#include "core/PlatformU.h"
#include "core/TimeU.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "meta/daily/SpinConfig.h"
#include "meta/daily/SpinData.h"
#include "meta/daily/SpinLogic.h"
#include "services/ads/ADMgr.h"

#include <cmath>

namespace vr {

VR_REGISTER_COMPONENT(SpinAlert)

namespace {

constexpr std::string_view kBoxSpine = "Effects/Spine/UI/MainScene/SpinBoxSpine";
constexpr std::string_view kTrail = "Effects/Particle/UI/MainScene/DailyBonusTrail";
constexpr std::string_view kLightHit = "Effects/Particle/UI/MainScene/SpinRewardCollectParticle_Hit";
constexpr std::string_view kTickSound = "MainScene/Wheel_rolling_Short";
constexpr std::string_view kLightFlySound = "MainScene/SFX_LightFly";
constexpr std::string_view kLandSound = "MainScene/SFX_PropFlyButton";
constexpr std::string_view kLightSheet = "Atlas/SpinAlert";
constexpr std::string_view kVideoReady = "1001013";
constexpr std::string_view kVideoLoading = "1002012";
constexpr std::string_view kSpinsLeft = "2104002";
constexpr std::string_view kSpinsSpent = "2104003";
constexpr std::string_view kVideoPlacement = "SpinAlert";
constexpr float kBoxScale = 0.25f;
constexpr float kFirstTipDelay = 0.8f;
constexpr float kIdleSwing = 5.0f;
constexpr float kIdleStep = 0.05f;
// The turn is cut off before this time is up: Rotateing kills it after about 7.7 seconds, so the
// slow tail of the easing is not seen.
constexpr float kTurnTime = 11.0f;
// Makes over eight turns and leaves the target 35 degrees short of the slot's rest angle: slot 3
// aims at 135 - 3320 = -3185, which reads as 55, while its rest angle is (3 - 1) * 45 = 90. The
// settling step in Rotateing closes the gap.
constexpr float kTurnBack = 3320.0f;
constexpr float kSlotDegrees = 45.0f;
constexpr float kSettleTime = 1.8f;
constexpr float kRewardShowDelay = 0.05f;
constexpr float kPickDelay = 0.6f;
constexpr float kFlyTime = 1.2f;
constexpr float kFlyEndScale = 0.4f;
constexpr float kPutAwayTime = 0.3f;
constexpr float kTrailShowsFrom = 0.1f;
constexpr float kHitLife = 0.85f;
constexpr float kTrailLife = 2.0f;
constexpr float kTipToggleDelay = 0.14f;
constexpr float kCloseFade = 1.0f / 12.0f;
// At 60 frames a second the fade takes 5 frames and the close follows at 7, so the window has
// faded out by the time the base closes it.
constexpr float kCloseHandOver = 7.0f / 60.0f;
constexpr float kCloseScale = 0.7f;

SpinData& Data() { return SpinData::Instance(); }

// Angles read 0 to 360 whatever the sign.
float Wrap360(float degrees) {
    // fmod keeps the sign of its input: -400 gives -40 and needs one more turn to read 320.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

}  // namespace

void SpinAlert::Start() {
    Super::Start();
    if (ButtonEx* b = closeBtn.Get()) b->AddListener(OwnedCallback<>(*this, [this] { OnCloseBtn(); }));
    for (Ref<ButtonEx>* spin : {&startSpinBtn, &freeSpinBtn})
        if (ButtonEx* b = spin->Get()) b->AddListener(OwnedCallback<>(*this, [this] { OnSpinButton(); }));
    if (ButtonEx* b = startSpinGrayBtn.Get()) b->AddListener(OwnedCallback<>(*this, [this] { OnSpinButton(); }));
    if (ButtonEx* b = getRewardBtn.Get()) b->AddListener(OwnedCallback<>(*this, [this] { OnPickRewardButton(); }));
    if (ButtonEx* b = giftBoxBtn.Get()) b->AddListener(OwnedCallback<>(*this, [this] { OnFinalRewardBoxBtn(); }));

    isShowBoxReward = false;
    isGetBoxReward = false;
    randomRewardConfig.reset();
    // Runs before the lights, the button and the tip below read the day's counts, so that they
    // show the refreshed state.
    SpinLogic::Instance().RefreshLogic(TimeU::Now());
    if (Node* effect = bgEff.Get()) effect->SetActive(!DeviceU::IsLowDevice());
    if (ButtonEx* b = closeBtn.Get()) b->GetNode().SetActive(true);

    if (Node* root = rewardBoxRoot.Get()) {
        boxResPath = std::string(kBoxSpine);
        // The box arrives through a callback and boxSkeleton stays empty until then, which is why
        // FinalBox and OnClickClose test it before use. A boxResPath that is not empty means the
        // box is still this window's to destroy.
        AssetUEx::Instantiate(*this, kBoxSpine, root, InstanceCallback(*this, [this](const std::string&, Node* box) {
            if (!box) return;
            box->SetLocalPosition(glm::vec3(0));
            box->SetLocalScale(kBoxScale);
            boxSkeleton = Ref<Node>(*box);
        }));
    }
    const SpinConfig& config = SpinConfig::Instance();
    // Slot ids start at 1 while the list starts at 0, so entry 0 shows reward 1. randomItemId uses
    // the same ids.
    for (size_t i = 0; i < spinItemList.size(); ++i)
        if (SpinItem* item = spinItemList[i].Get())
            item->InitUI(config.GetRewardConfigById(static_cast<int32_t>(i) + 1), i == 0);
    CreateProgressBar();
    UpdateSpinButton();
    ShowAnimation_Idle();
    if (RewardBoxContentTip* tip = rewardBoxContentTip.Get())
        tip->Init(config.finalBoxRewardConfigSet, false, DirectionType::None, nullptr);

    SpinData& d = Data();
    // Only the day's first opening brings the tip up unasked. The count is read before it goes up
    // below, and saving it right away means a restart on the same day does not count as the first
    // opening again.
    if (d.todayOpenAlertCount == 0)
        DelayedCall(kFirstTipDelay, [this] {
            if (RewardBoxContentTip* tip = rewardBoxContentTip.Get()) tip->Show();
        });
    ++d.todayOpenAlertCount;
    d.SaveData();
    ADMgr::LoadITRV();
}

void SpinAlert::OnEnable() {
    Super::OnEnable();
    ObserverMgr::Add("AD_RV_LoadSuccess", this, &SpinAlert::OnAdLoaded);
    ObserverMgr::Add("Spin_NewDay", this, &SpinAlert::OnNewDay);
    ObserverMgr::Notify_Bool("MainSceneUI_PopActivityAlert", true);
}

// Mirrors OnEnable, so the two observers are registered only while the window is enabled and the
// main scene gets a false for the true it was sent.
void SpinAlert::OnDisable() {
    ObserverMgr::Remove("AD_RV_LoadSuccess", this, &SpinAlert::OnAdLoaded);
    ObserverMgr::Remove("Spin_NewDay", this, &SpinAlert::OnNewDay);
    ObserverMgr::Notify_Bool("MainSceneUI_PopActivityAlert", false);
    Super::OnDisable();
}

void SpinAlert::OnDestroy() {
    StopIdle();
    turnTween.Kill();
    Super::OnDestroy();
}

void SpinAlert::OnAdLoaded() { UpdateSpinButton(); }

// Midnight passed with the wheel open: its lights, count and button show the new day, whose first spin is free. A
// spin still turning keeps its button until its reward is collected.
void SpinAlert::OnNewDay() {
    CreateProgressBar();
    UpdateSpinButton();
}

// Each status has one button in the table, so switching on the match switches off the other five.
// It does not look at isPlaying, which lets the steps of a spin change the button while
// UpdateSpinButton is held back.
void SpinAlert::SetStatus(SpinBtnStatus status) {
    const std::pair<Ref<ButtonEx>*, SpinBtnStatus> faces[] = {
        {&startSpinBtn, SpinBtnStatus::ADSpin},        {&freeSpinBtn, SpinBtnStatus::FreeSpin},
        {&startSpinGrayBtn, SpinBtnStatus::AdLoading}, {&getRewardBtn, SpinBtnStatus::PickReward},
        {&spinGrayBtn, SpinBtnStatus::GrepEnd},        {&btnB_CountDownBtn, SpinBtnStatus::Disable}};
    for (auto [button, shows] : faces)
        if (ButtonEx* b = button->Get()) b->GetNode().SetActive(status == shows);
}

void SpinAlert::SetBtnBLoading(bool loading) {
    if (Node* icon = btnB_LoadingIcon.Get()) icon->SetActive(loading);
    if (Node* icon = btnB_ReadyIcon.Get()) icon->SetActive(!loading);
}

// Picks the button from the day's count: 0 gives the free spin, kDayMaxSpinCount or more the
// countdown, and anything between a video spin or its loading face. A loaded video or a new day
// can call this in the middle of a spin, so it leaves at once then; StartRotate and
// SetSingleRewardData set the button themselves.
void SpinAlert::UpdateSpinButton() {
    if (isPlaying) return;
    const bool ready = ADMgr::IsRV_Loaded();
    const std::string videoText = TextU::GetText(ready ? kVideoReady : kVideoLoading);
    for (Ref<Label>* label : {&txtAdBtn, &txtAdGrayBtn, &txtAdBtn_B})
        if (Label* text = label->Get()) text->SetText(videoText);
    const int32_t spins = Data().todayAdSpinCount;
    if (spins >= SpinConfig::kDayMaxSpinCount) {
        SetStatus(SpinBtnStatus::Disable);
        // The window closes itself when the countdown runs out. The callback holds a Ref because
        // the window may be gone by then.
        if (Text_Time* countdown = txtTimeCountdown.Get())
            countdown->SetEndTime(TimeUE::getNextRefreshTimeDay(TimeU::Now(), TimeUE::kRefreshOrigin),
                                  [self = Ref<SpinAlert>(this)] {
                                      if (SpinAlert* window = self.Get()) window->OnCloseBtn();
                                  });
    } else if (spins == 0) {
        SetStatus(SpinBtnStatus::FreeSpin);
    } else {
        SetStatus(ready ? SpinBtnStatus::ADSpin : SpinBtnStatus::AdLoading);
    }
    SetBtnBLoading(!ready);
    if (Label* text = txtTimeCount.Get())
        text->SetText(spins >= SpinConfig::kDayMaxSpinCount
                          ? TextU::GetText(kSpinsSpent)
                          : TextU::GetFormatText(kSpinsLeft, SpinConfig::kDayMaxSpinCount - spins));
}

void SpinAlert::UpdateProgressLight(int idx, Image& light, bool isGray) {
    // The last light of the row has its own, bigger pictures.
    const bool big = idx == SpinConfig::kDayMaxSpinCount - 1;
    const std::string_view name = isGray ? (big ? "DarkBig" : "Dark") : (big ? "LightBig" : "Light");
    AssetUEx::LoadSprite(light, *this, kLightSheet, name);
    if (auto* rich = light.GetNode().Get<RichTextEx>())
        rich->SetOutlineColorType(isGray ? RichOutlineType_Old::Outline2_AlertText_Normal
                                         : RichOutlineType_Old::Outline31_SpinProgressOutline_On,
                                  true);
}

void SpinAlert::CreateProgressBar() {
    const int32_t spins = Data().todayAdSpinCount;
    // Light i stands for spin i + 1 and is lit while i is below the count: after two spins entries
    // 0 and 1 are lit and entry 2 is gray. A spin is counted when it is drawn, so calling this
    // before its reward has landed would light its lamp early.
    for (size_t i = 0; i < progressLightGoList.size(); ++i)
        if (Image* light = progressLightGoList[i].Get())
            UpdateProgressLight(static_cast<int>(i), *light, static_cast<int32_t>(i) >= spins);
}

float SpinAlert::WheelAngle() const { return tfSpin ? tfSpin->LocalEuler().z : 0; }

void SpinAlert::SetWheelAngle(float degrees) {
    if (Node* wheel = tfSpin.Get()) wheel->SetLocalRotation(degrees);
}

void SpinAlert::ShowAnimation_Idle() {
    StopIdle();
    Tweens* tweens = Tweens::Of(GetNode().GetWorld());
    if (!tweens || !tfSpin) return;
    const float centre = WheelAngle();
    // Shared on the heap because the direction must last from one frame to the next, and a float
    // captured by value could not be changed inside the lambda.
    auto direction = std::make_shared<float>(1.0f);
    Ref<SpinAlert> self(this);
    // An endless driver: each frame the wheel rocks a little further, turning back at either bound.
    idleTween = tweens
                    ->To([] { return 0.0f; },
                         [self, centre, direction](float) {
                             SpinAlert* window = self.Get();
                             if (!window) return;
                             // The step is per update, not per second: at 60 updates a second the
                             // wheel moves 3 degrees a second and needs 100 updates from the
                             // centre to a bound. Passing a bound flips the direction and clamps
                             // the angle, so the way back starts from the bound itself.
                             float angle = window->WheelAngle() + *direction * kIdleStep;
                             if (angle > centre + kIdleSwing || angle < centre - kIdleSwing) {
                                 *direction = -*direction;
                                 angle = std::clamp(angle, centre - kIdleSwing, centre + kIdleSwing);
                             }
                             window->SetWheelAngle(angle);
                         },
                         1.0f, 1.0f)
                    .SetLoops(-1)
                    .SetTarget(*this);
}

void SpinAlert::StopIdle() { idleTween.Kill(); }

void SpinAlert::OnSpinButton() {
    SpinData& d = Data();
    if (isPlaying || d.todayAdSpinCount >= SpinConfig::kDayMaxSpinCount) return;
    // The count sets the price: at 0 the spin is free and goes straight to StartRotate, from 1 on
    // it needs a loaded video. Without one, the refresh puts up the loading face. That gray button
    // leads here too, so pressing it checks again.
    if (d.todayAdSpinCount >= 1) {
        if (!ADMgr::IsRV_Loaded()) return UpdateSpinButton();
        if (RewardBoxContentTip* tip = rewardBoxContentTip.Get()) tip->Hide(false);
        Ref<SpinAlert> self(this);
        ADMgr::ShowRV(std::string(kVideoPlacement), OwnedCallback<>(*this, [this] { StartRotate(true); }));
        return;
    }
    if (RewardBoxContentTip* tip = rewardBoxContentTip.Get()) tip->Hide(false);
    StartRotate(false);
}

void SpinAlert::StartRotate(bool paid) {
    // If the call comes while the window is being torn down, no spin is drawn or counted.
    if (Destroying()) return;
    // The spin is drawn, paid and counted here, in one save: ending the game while the wheel turns neither loses
    // nor repeats it.
    const std::optional<int32_t> slot = SpinLogic::Instance().Spin();
    // No slot means there is nothing to turn to. isPlaying is still false at this point, so the
    // refresh takes effect.
    if (!slot) return UpdateSpinButton();
    randomItemId = *slot;
    randomRewardConfig = SpinConfig::Instance().GetRewardConfigById(randomItemId);
    isPlaying = true;
    if (ButtonEx* b = closeBtn.Get()) b->GetNode().SetActive(false);
    // Set directly, since isPlaying now blocks UpdateSpinButton. The loading face keeps
    // OnSpinButton as its listener, which returns at once while isPlaying holds.
    SetStatus(paid ? SpinBtnStatus::AdLoading : SpinBtnStatus::GrepEnd);
    StartRoutine(Rotateing());
}

Routine SpinAlert::Rotateing() {
    // The idle tween writes the same wheel angle on each update and would fight the turn.
    StopIdle();
    co_await Seconds(0.1);
    Tweens* tweens = Tweens::Of(GetNode().GetWorld());
    if (ClipPlayer* rim = lightAnimator.Get()) rim->SetTrigger("Start");
    if (ClipPlayer* pointer = pointAnimator.Get()) pointer->SetTrigger("Start");
    const float target = static_cast<float>(randomItemId) * kSlotDegrees - kTurnBack;
    // Primed with the sector the wheel stands in, so the first update does not tick by itself.
    // After that each change of sector, one per 45 degrees, plays the tick; several sectors passed
    // in one update still give a single sound.
    lastSector = static_cast<int>(Wrap360(WheelAngle()) / kSlotDegrees);
    if (tweens && tfSpin) {
        Ref<SpinAlert> self(this);
        turnTween = tweens
                        ->To([self] { return self.Get() ? self->WheelAngle() : 0.0f; },
                             [self](float angle) {
                                 SpinAlert* window = self.Get();
                                 if (!window) return;
                                 window->SetWheelAngle(angle);
                                 const int sector = static_cast<int>(Wrap360(angle) / kSlotDegrees);
                                 if (sector != window->lastSector) {
                                     window->lastSector = sector;
                                     AudioMgr::PlaySound(kTickSound);
                                 }
                             },
                             target, kTurnTime)
                        .SetEase(Ease::OutQuart)
                        .SetTarget(*tfSpin);
    }
    co_await Seconds(0.15);
    for (const Ref<SpinItem>& item : spinItemList)
        if (SpinItem* slot = item.Get()) slot->ShowFast();
    if (Node* blur = innerBlurObj.Get()) blur->SetActive(true);
    if (CanvasGroup* blur = rewardBlurObj.Get()) {
        blur->GetNode().SetActive(true);
        // Starts transparent, so switching the node on does not show the blur at full strength
        // before the fade.
        blur->alpha = 0;
        if (tweens) tweens->Fade(blur, 1, 0.2f);
    }
    co_await Seconds(3.85);
    if (ClipPlayer* pointer = pointAnimator.Get()) pointer->SetTrigger("End");
    for (const Ref<SpinItem>& item : spinItemList)
        if (SpinItem* slot = item.Get()) slot->ShowNormal();
    if (Node* blur = innerBlurObj.Get()) blur->SetActive(false);
    if (CanvasGroup* blur = rewardBlurObj.Get()) {
        Ref<Node> blurNode(blur->GetNode());
        if (tweens)
            tweens->Fade(blur, 0, 0.2f).OnComplete(*this, [blurNode] {
                if (Node* n = blurNode.Get()) n->SetActive(false);
            });
    }
    co_await Seconds(3.7);
    // Must end before the settling tween takes over the angle. At 7.7 of 11 seconds OutQuart has
    // covered 1 - 0.3^4, about 99.2 percent: for slot 3 from 0 some 26 of 3185 degrees are left,
    // so the wheel reads about 81 and has 9 more to go to 90.
    turnTween.Kill();
    float angle = Wrap360(WheelAngle());
    if (angle > 180.0f) angle -= 360.0f;
    SetWheelAngle(angle);
    const float final = static_cast<float>(randomItemId - 1) * kSlotDegrees;
    // Wrapping the difference keeps the settling turn going toward larger angles and under a full
    // circle: from -56 to slot 8 at 315 the plain difference is 371, and the turn is 11.
    const float turn = Wrap360(final - angle);
    if (tweens && tfSpin)
        turnTween = tweens
                        ->To([self = Ref<SpinAlert>(this)] { return self.Get() ? self->WheelAngle() : 0.0f; },
                             [self = Ref<SpinAlert>(this)](float a) {
                                 if (SpinAlert* window = self.Get()) window->SetWheelAngle(a);
                             },
                             angle + turn, kSettleTime)
                        .SetEase(Ease::Linear)
                        .SetTarget(*tfSpin);
    co_await Seconds(kSettleTime);
    // Lands on the exact angle whatever the tween's last update left, and also when there was no
    // tween. An end angle of -45 becomes 315, the same position.
    SetWheelAngle(final);
    if (ClipPlayer* rim = lightAnimator.Get()) rim->SetTrigger("End");
    OnRotateFinish();
}

void SpinAlert::OnRotateFinish() {
    // The spin was counted and saved when it was drawn; only the wheel's motion ends here.
    turnTween.Kill();
    DelayedCall(kRewardShowDelay, [this] { ShowReward(); });
}

void SpinAlert::ShowReward() {
    Node* parent = rewardTran.Get();
    if (!parent) return;
    AssetUEx::Instantiate(*this, SingleReward::kPrefabPath, parent,
                          InstanceCallback(*this, [this](const std::string&, Node* shown) {
                              if (shown) SetSingleRewardData(*shown);
                          }));
}

void SpinAlert::SetSingleRewardData(Node& shown) {
    SingleReward* reward = shown.Get<SingleReward>();
    if (!reward) return;
    singleReward = Ref<SingleReward>(reward);
    shown.SetLocalPosition(glm::vec3(0));
    shown.SetLocalScale(1.0f);
    const bool jackpot = randomItemId == SpinConfig::kJackpotSlot;
    reward->SetData(randomRewardConfig, jackpot ? SingleRewardType::SpinJackpot : SingleRewardType::Spin);
    if (ClipPlayer* clips = rewardAni.Get()) {
        clips->GetNode().SetActive(true);
        clips->SetTrigger("show");
    }
    if (Node* effect = jackPotEffect.Get()) effect->SetActive(jackpot);
    // The collect button follows a moment after the reward. isPlaying stays true until it is
    // pressed, so the wheel can be neither closed nor spun again before the reward is collected.
    DelayedCall(kPickDelay, [this] { SetStatus(SpinBtnStatus::PickReward); });
}

void SpinAlert::OnPickRewardButton() {
    if (ClipPlayer* rim = lightAnimator.Get()) rim->SetTrigger("Idle");
    if (SingleReward* reward = singleReward.Get()) {
        if (Node* root = flyRoot.Get()) reward->GetNode().SetParent(root, true);
        reward->GetNode().SetLocalScale(1.0f);
    }
    if (ClipPlayer* clips = rewardAni.Get()) clips->SetTrigger("disappear");
    if (Node* effect = jackPotEffect.Get()) effect->SetActive(false);
    // Cleared before the calls to UpdateSpinButton below, which do nothing while it is set.
    isPlaying = false;
    // After the day's last spin the close button stays hidden, because the box sequence closes the
    // window itself.
    if (ButtonEx* b = closeBtn.Get()) b->GetNode().SetActive(Data().todayAdSpinCount < SpinConfig::kDayMaxSpinCount);
    SetStatus(SpinBtnStatus::ADSpin);
    FlyEnergyToProgressBar();
    UpdateSpinButton();
    randomRewardConfig.reset();
    // The reward was paid when the spin was drawn; the bars are told only now, when the player
    // collects it.
    ObserverMgr::Notify_WithArray("Coin_ShowChange");
    ObserverMgr::Notify_WithArray("Life_ShowReward");
    ShowAnimation_Idle();
    UpdateSpinButton();
}

void SpinAlert::FlyEnergyToProgressBar() {
    const int32_t spins = Data().todayAdSpinCount;
    SingleReward* reward = singleReward.Get();
    // A spin of the day before, whose reward was collected after midnight, lights none of the new day's lights.
    if (spins < 1) return PutAwayReward();
    // The count already includes this spin, so the first spin goes to light 0.
    const size_t index = static_cast<size_t>(spins - 1);
    Image* light = index < progressLightGoList.size() ? progressLightGoList[index].Get() : nullptr;
    Node* root = flyRoot.Get();
    if (!light || !reward || !root) return;
    AudioMgr::PlaySound(kLightFlySound);
    const Ref<Node> flying(reward->GetNode());
    const Ref<Image> target(light);
    // Decided once at the start of the flight and carried by the callbacks, so a count that
    // changes on the way does not alter whether the box follows.
    const bool last = spins == SpinConfig::kDayMaxSpinCount;
    AssetUEx::Instantiate(
        *this, kTrail, root, InstanceCallback(*this, [this, flying, target, last](const std::string&, Node* trail) {
            Node* item = flying.Get();
            Image* goal = target.Get();
            Tweens* tweens = Tweens::Of(GetNode().GetWorld());
            if (!item || !goal || !tweens) return;
            const glm::vec3 start = item->WorldPosition();
            const glm::vec3 end = goal->GetNode().WorldPosition();
            // The control point lies behind the start, on the side away from the light: flying
            // from x = 0 to x = 100 puts it at -40, so the reward draws back before it shoots
            // forward.
            const glm::vec3 control = start + 0.4f * (start - end);
            Ref<Node> trailRef;
            if (trail) {
                trail->SetWorldPosition(start);
                trail->SetActive(false);
                trailRef = Ref<Node>(*trail);
            }
            item->SetAsLastSibling();
            tweens
                ->To([] { return 0.0f; },
                     [flying, trailRef, start, control, end](float t) {
                         const glm::vec3 at = BezierU::CalculateCubicBezierPoint(t, start, control, end);
                         if (Node* n = flying.Get()) n->SetWorldPosition(at);
                         if (Node* tr = trailRef.Get()) {
                             tr->SetWorldPosition(at);
                             // t is the eased value: under InQuint it passes 0.1 at about 63
                             // percent of the time, some 0.76 seconds into the flight, so the
                             // trail stays hidden through the slow beginning.
                             if (t >= kTrailShowsFrom) tr->SetActive(true);
                         }
                     },
                     1.0f, kFlyTime)
                .SetEase(Ease::InQuint)
                .SetTarget(*item)
                .OnComplete(*this, [this, flying, trailRef, target, last] {
                    AudioMgr::PlaySound(kLandSound);
                    if (Image* lit = target.Get()) {
                        const int idx = static_cast<int>(Data().todayAdSpinCount) - 1;
                        UpdateProgressLight(idx, *lit, false);
                        Ref<Node> litNode(lit->GetNode());
                        AssetUEx::Instantiate(*this, kLightHit, &lit->GetNode(),
                                              InstanceCallback(*this, [this, last](const std::string&, Node* hit) {
                                                  if (!hit) return;
                                                  hit->SetLocalPosition(glm::vec3(0));
                                                  hit->SetLocalScale(last ? 1.3f : 1.0f);
                                                  Ref<Node> made(*hit);
                                                  After(kHitLife, [made] {
                                                      if (Node* n = made.Get()) n->GetWorld().Destroy(*n);
                                                  });
                                              }));
                    }
                    if (last) {
                        isShowBoxReward = true;
                        ShowFinalBoxReward();
                        UpdateSpinButton();
                    }
                    // The reward goes the moment it lands, while the trail gets kTrailLife more to
                    // run out. Both are reached through Refs, as either node may be gone by then.
                    if (Node* n = flying.Get()) n->GetWorld().Destroy(*n);
                    After(kTrailLife, [trailRef] {
                        if (Node* tr = trailRef.Get()) tr->GetWorld().Destroy(*tr);
                    });
                });
            tweens->Scale(item, kFlyEndScale, kFlyTime);
        }));
}

void SpinAlert::PutAwayReward() {
    SingleReward* reward = singleReward.Get();
    Tweens* tweens = Tweens::Of(GetNode().GetWorld());
    if (!reward || !tweens) return;
    const Ref<Node> shown(reward->GetNode());
    // The node is destroyed only when the shrinking has ended; destroying it earlier would take
    // away what the tween is scaling.
    tweens->Scale(&reward->GetNode(), 0.0f, kPutAwayTime).OnComplete(*this, [shown] {
        if (Node* n = shown.Get()) n->GetWorld().Destroy(*n);
    });
}

void SpinAlert::ShowFinalBoxReward() { CoroutineU::StartCoroutine(FinalBox(Ref<SpinAlert>(this), boxSkeleton)); }

// Works on Refs and allows for an empty window, so the box is paid even if the window goes away
// during the first wait. With the window still there, isGetBoxReward decides who pays: if
// OnClickClose did so in that half second, the payment and the box's flight are skipped and only
// the close remains.
Routine SpinAlert::FinalBox(Ref<SpinAlert> self, Ref<Node> box) {
    co_await Seconds(0.5);
    SpinAlert* window = self.Get();
    if (!window || !window->isGetBoxReward) {
        if (window) window->isGetBoxReward = true;
        SpinLogic::PayFinalBox();
        if (Node* skeleton = box.Get()) {
            skeleton->SetLocalScale(kBoxScale);
            skeleton->SetLocalPosition(skeleton->LocalPosition() + glm::vec3(-100, -100, 0));
            const std::string path = window ? window->boxResPath : std::string(kBoxSpine);
            ObserverMgr::Notify_WithArray("MainSceneUI_FlyRewardBox", box,
                                          SpinConfig::Instance().finalBoxRewardConfigSet, std::string("SpinBox"), path);
            // An empty path tells OnClickClose, which OnShowBoxClose runs shortly after, that the
            // box now belongs to the main scene's flight and must not be destroyed with the
            // window.
            if (window) window->boxResPath.clear();
        }
        co_await Seconds(0.2);
    }
    if (SpinAlert* open = self.Get()) open->OnShowBoxClose();
}

void SpinAlert::OnFinalRewardBoxBtn() {
    DelayedCall(kTipToggleDelay, [this] {
        if (RewardBoxContentTip* tip = rewardBoxContentTip.Get()) tip->ToggleShow();
    });
}

void SpinAlert::OnClickClose() {
    // The day's last spin owes the box from the moment it was drawn: a close before its spark has lit the last light
    // pays it here as well, rather than leaving it to the next launch.
    if (!isGetBoxReward && (isShowBoxReward || OwedRewards::IsOwed(SpinLogic::kFinalBoxDebt))) {
        // Set before the payment, so a FinalBox still waiting finds the box already paid.
        isGetBoxReward = true;
        SpinLogic::PayFinalBox();
    }
    if (!boxResPath.empty())
        if (Node* skeleton = boxSkeleton.Get()) skeleton->GetWorld().Destroy(*skeleton);
    boxSkeleton = {};
    SpinLogic::Instance().RefreshLogic(TimeU::Now());
    // Sent after the payment above, so bars that refresh on these notices can take the box's
    // contents into account.
    ObserverMgr::Notify_WithArray("Coin_ShowChange");
    ObserverMgr::Notify_WithArray("Life_ShowReward");
    ObserverMgr::Notify("UpdateActiveBtn");
}

void SpinAlert::CloseFaded(bool keepDim) {
    Tweens* tweens = Tweens::Of(GetNode().GetWorld());
    Node* body = rootObj.Get();
    if (tweens && body) {
        if (CanvasGroup* group = body->Get<CanvasGroup>()) tweens->Fade(group, 0, kCloseFade);
        tweens->Scale(body, kCloseScale, kCloseFade);
    }
    // Runs outside the check above, so the window closes even when there was no body to fade.
    DelayedCall(kCloseHandOver, [this, keepDim] {
        // The base's close, not OnCloseBtn_KeepBlackBg: that calls this window's own OnCloseBtn, which would run the
        // close steps again and take the dim away from under the final box's flight.
        blackBgShowHideType = keepDim ? AlertDim::None : AlertDim::Own;
        Super::OnCloseBtn();
        // After the day's last spin the box's overlay lets the main screen's pop-ups go on when it ends.
        if (!keepDim) ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0);
    });
}

// The close after the box sequence: the dim stays up behind the box's flight, whereas OnCloseBtn
// lets it go with the window.
void SpinAlert::OnShowBoxClose() {
    OnClickClose();
    CloseFaded(true);
}

void SpinAlert::OnCloseBtn() {
    // A close asked for during a spin is dropped, not remembered; it has to be asked again once
    // the reward is collected. The end of the day's countdown comes through here as well.
    if (isPlaying) return;
    OnClickClose();
    CloseFaded(false);
}

}  // namespace vr
