/*
 * Signs the player in and then plays the show for it. Init refreshes the record, draws it as it
 * stood before today and, if today is open, signs at once; AutoGetDaily then opens the cell, flies
 * a light to the bar, grows the bar and may hand a milestone box to the main screen. On a day
 * already signed, a countdown is shown instead. Get, Close and the countdown's end meet in
 * OnPickButton, where onClose lets only the first of them start the closing. The routines read
 * their counts from SignData, which by then includes today.
 */
#include "meta/daily/SignAlert.h"

#include "app/AudioMgr.h"
#include "app/shell/LoadU.h"
#include "app/text/TextU.h"
#include "core/AddressU.h"
#include "core/CoroutineU.h"
#include "core/CosmeticRandom.h"
#include "core/ModuleTypes.h"
#include "core/ObserverMgr.h"
#include "core/ScreenU.h"
#include "core/TimeU.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "meta/daily/SignData.h"
#include "meta/daily/SignLogic.h"
#include "rewards/SingleReward.h"
#include "ui/ShowRef.h"

#include <algorithm>
#include <array>

namespace vr {

VR_REGISTER_COMPONENT(SignAlert)

namespace {

constexpr std::string_view kTitleTextId = "2107010";
constexpr std::string_view kCollectTextId = "2107011";
constexpr std::string_view kSoundWeekEnd = "MainScene/Daily_Sign_In_Seven";
constexpr std::string_view kSoundDay = "MainScene/Daily_Sign_In";
constexpr std::string_view kSoundComplete = "MainScene/Daily_Sign_In_Complete";
constexpr std::string_view kSoundLightFly = "MainScene/SFX_LightFly";
constexpr std::string_view kSoundBarFill = "MainScene/Area_Progress_Bar_fill";
constexpr std::string_view kSoundFireworks = "MainScene/Sign_In_Aireworks";

// Twelve sixtieths, 0.2 s, which AutoGetDaily waits out before its own 0.3 s.
constexpr double kOpenAnimation = 7.0 / 60 + 5.0 / 60;
constexpr float kTrailTime = 0.5f;
constexpr float kTrailLinger = 0.25f;
constexpr float kBarTime = 0.5f;
constexpr float kFireworkWait = 3;
constexpr float kFadeOut = 5.0f / 60;
// Two sixtieths longer than kFadeOut, so the fade and the shrinking are over before the window is
// closed.
constexpr float kCloseAfter = 7.0f / 60;
constexpr float kCloseScale = 0.7f;
constexpr float kFlyScaleFrom = 0.68f;
constexpr float kFlyGrowTime = 0.5f;
constexpr float kFlyDelay = 0.17f;
constexpr float kAutoShowDelay = 0.5f;
constexpr float kFirstDayBarHeight = 0.75f;

// Fireworks: corners in design pixels at a phone's scale, the scatter around each place, and the waves.
constexpr float kFireX = 512, kFireY = 836, kScatter = 100;
constexpr int kMinWaves = 4, kMaxWaves = 6, kFiresPerWave = 5, kCentreWaves = 3;
constexpr int kDoubleBurstAbove = 80;
constexpr float kMinBurstScale = 1, kMaxBurstScale = 1.45f;

void SetInteractable(const Ref<ButtonEx>& button, bool on) {
    if (ButtonEx* b = button.Get()) b->SetInteractable(on);
}

const std::vector<RewardConfig>& Entries(const SignRewardSet& set) {
    // Static because a reference to it is returned; a null set then reads as a set without
    // entries.
    static const std::vector<RewardConfig> none;
    return set ? set->rewardConfigList : none;
}

}  // namespace

AssetQueuePtr SignAlert::PreLoad() {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    LoadU::Preload_Item(queue);
    return queue;
}

void SignAlert::Awake() {
    Super::Awake();
    // The bar's full height is noted before anything resizes it, because BarSize works from it.
    if (RectTransform* bar = processImg.Get()) processY = bar->SizeDelta().y;
    SetButtons(false);
    // Get and Close do the same: closing by either one still flies the rewards the player has
    // earned.
    if (ButtonEx* get = GetBtn.Get()) get->AddListener(OwnedCallback<>(*this, [this] { OnPickButton(); }));
    if (ButtonEx* close = CloseBtn.Get()) close->AddListener(OwnedCallback<>(*this, [this] { OnPickButton(); }));
    for (size_t i = 0; i < dailyBoxArr.size(); ++i)
        if (SignBoxItem* box = dailyBoxArr[i].Get())
            if (ButtonEx* button = box->btn.Get())
                button->AddListener(OwnedCallback<>(*this, [this, i] { OnClickBox(static_cast<int32_t>(i)); }));
}

void SignAlert::Start() {
    Super::Start();
    UpdateAlertTitle_Text(TextU::GetText(kTitleTextId));
    if (ButtonEx* get = GetBtn.Get())
        if (Node* caption = get->GetNode().Find("Label"))
            if (auto* label = caption->Get<Label>()) label->SetText(TextU::GetText(kCollectTextId));
}

void SignAlert::OnEnable() {
    Super::OnEnable();
    ObserverMgr::Notify_Bool("MainSceneUI_PopActivityAlert", true);
}

void SignAlert::OnDisable() {
    ObserverMgr::Notify_Bool("MainSceneUI_PopActivityAlert", false);
    Super::OnDisable();
}

void SignAlert::OnDestroy() {
    rewardCfgDic.Clear();
    Super::OnDestroy();
}

// AutoGetBox sets boxHandedOver before it starts the close that leads here.
void SignAlert::UnloadAlertPrefab() {
    // After a milestone box the overlay opens the window again at once: its template stays loaded for it.
    if (boxHandedOver) return;
    Super::UnloadAlertPrefab();
}

void SignAlert::RebuildRewards() {
    // The one dictionary serves two kinds of key: DrawCells and FlyRewards look up a day of the
    // week in it, AutoGetBox and OnClickBox a milestone from monthKeyArr.
    monthKeyArr = SignConfig::GetMonthRewardKeyList();
    rewardCfgDic = SignConfig::Instance().GetSignRewardCftSetDic();
}

void SignAlert::DrawBoxes() {
    const int32_t month = SignData::Instance().monthSignCount;
    // Stops at the shorter list, so a box without a milestone is left untouched.
    for (size_t i = 0; i < dailyBoxArr.size() && i < monthKeyArr.size(); ++i) {
        SignBoxItem* box = dailyBoxArr[i].Get();
        if (!box) continue;
        box->SetGeted(month >= monthKeyArr[i]);
        box->SetMilestone(monthKeyArr[i]);
    }
}

void SignAlert::DrawCells() {
    const int32_t week = SignData::Instance().weekSignCount;
    for (size_t i = 0; i < dailyItemArr.size(); ++i) {
        SignItem* cell = dailyItemArr[i].Get();
        if (!cell) continue;
        const int32_t day = static_cast<int32_t>(i) + 1;
        const SignRewardSet* set = rewardCfgDic.Find(day);
        cell->SetItems(Entries(set ? *set : nullptr));
        // Clears the marks, so MarkSigned has to run after this and not before.
        cell->SetGeted(false);
        // With a week count of 2, days 1 and 2 are open and day 3 onwards is covered.
        cell->SetCovered(day > week);
    }
}

void SignAlert::MarkSigned() {
    const int32_t week = SignData::Instance().weekSignCount;
    for (size_t i = 0; i < dailyItemArr.size(); ++i) {
        SignItem* cell = dailyItemArr[i].Get();
        if (!cell || static_cast<int32_t>(i) >= week) continue;
        cell->SetGeted(true);
        cell->SetBgLight(true);
    }
}

void SignAlert::SetBar(int32_t monthCount) {
    RectTransform* bar = processImg.Get();
    if (!bar) return;
    bar->SetSizeDelta(BarSize(monthCount));
}

glm::vec2 SignAlert::BarSize(int32_t monthCount) const {
    // The table is indexed by the count itself, so it needs an entry for 0 as well as for
    // kMonthDays.
    const int32_t at = std::clamp(monthCount, 0, SignConfig::kMonthDays);
    // On the first day the bar is also lower: a full height of 40 becomes 30.
    return {SignConfig::ProcessArr[static_cast<size_t>(at)],
            monthCount == 1 ? processY * kFirstDayBarHeight : processY};
}

void SignAlert::SetButtons(bool interactable) {
    SetInteractable(GetBtn, interactable);
    SetInteractable(CloseBtn, interactable);
}

void SignAlert::Init() {
    const int64_t now = TimeU::Now();
    SetButtons(false);
    RebuildRewards();
    // The record is brought up to now before anything is drawn from it.
    SignData::Instance().RefreshData(now);
    DrawBoxes();
    DrawCells();
    SetBar(SignData::Instance().monthSignCount);

    RebuildRewards();
    MarkSigned();
    const bool signedToday = !SignLogic::Instance().IsCanSign();
    const int32_t week = SignData::Instance().weekSignCount;
    // An index from 0, so the week count is itself the index of the next unsigned day. With 2 days
    // signed that is index 2, day 3: tomorrow if today is signed; otherwise it is today, and
    // tomorrow is index 3.
    const int32_t tomorrow = signedToday ? week : week + 1;
    // On the last day of the row no cell is left to mark.
    if (tomorrow < static_cast<int32_t>(dailyItemArr.size()))
        if (SignItem* cell = dailyItemArr[static_cast<size_t>(tomorrow)].Get()) cell->ShowTomorrow();

    if (!signedToday) {
        // Signing waits until the cells are drawn and tomorrow's is found, since both need the
        // count without today.
        if (std::optional<SignEarned> earned = SignLogic::Instance().SignToday(now)) {
            // Tells OnPickButton that there are rewards to fly; without it the window just fades.
            hadRewardItemNeedFly = true;
            Show(GrayBtn, false);
            // Month rewards mean that today reached a milestone, and its box follows the day's
            // show.
            StartRoutine(AutoGetDaily(earned->monthRewards != nullptr));
        } else {
            // The sign could not be saved: the player has been told, and the window offers only its close.
            Show(GetBtn, false);
            Show(GrayBtn, false);
            SetInteractable(CloseBtn, true);
        }
    } else {
        ShowCountdown(now);
    }
    // Read after signing, so on the week's last day the week-end sound is the one made ready.
    AudioMgr::PreLoadSound(SignData::Instance().weekSignCount == SignConfig::kWeekDays ? kSoundWeekEnd : kSoundDay);
    for (std::string_view sound : {kSoundComplete, kSoundLightFly, kSoundBarFill}) AudioMgr::PreLoadSound(sound);
}

void SignAlert::ShowCountdown(int64_t now) {
    SetInteractable(CloseBtn, true);
    Show(GetBtn, false);
    Show(GrayBtn, true);
    if (Text_TimeCountdown* countdown = CountdownText.Get())
        countdown->SetEndTime(TimeUE::getNextRefreshTimeDay(now, TimeUE::kRefreshOrigin),
                              [self = Ref<SignAlert>(*this)](const std::any&) {
                                  // The countdown can outlast the window, so its callback goes
                                  // through a Ref.
                                  if (SignAlert* window = self.Get()) window->Refresh();
                              });
}

void SignAlert::Refresh() {
    // The countdown's end closes the window as Close does, fading and letting the main screen's pop-ups go on (the
    // new day's sign-in is among them); a bare close left the queue waiting for a close that never came. A window
    // already fading out after Get or Close closes itself.
    OnPickButton();
}

// Redraws the window from the record without signing or playing the day's show. The marks come
// after the cells as in Init, and the buttons work at once.
void SignAlert::BoxRewrdsBack() {
    RebuildRewards();
    DrawBoxes();
    DrawCells();
    MarkSigned();
    SetButtons(true);
    Show(GrayBtn, false);
    SetBar(SignData::Instance().monthSignCount);
}

// Falls back to the window's own node, so callers can use the result without a check.
Node* SignAlert::EffectParent() { return rootObj.Get() ? rootObj.Get() : &GetNode(); }

Routine SignAlert::AutoGetDaily(bool boxFollows) {
    const int32_t week = SignData::Instance().weekSignCount;
    // The count starts at 1 here because today is already in it; today's cell is at week - 1.
    if (week < 1 || week > static_cast<int32_t>(dailyItemArr.size())) {
        Log::Error("signAlert.AutoGetDaily Index out of range: {}", week);
        co_return;
    }
    // A Ref, checked again after the waits, because the cell may be destroyed in between.
    const Ref<SignItem> cell = dailyItemArr[static_cast<size_t>(week - 1)];
    co_await Seconds(kOpenAnimation);
    co_await Seconds(0.3);
    if (SignItem* item = cell.Get()) co_await item->PlayOpen(Ref<Node>(*EffectParent()));
    // When a box follows, the buttons stay off: AutoGetBox closes the window by itself, and a
    // press would start a second closing beside it.
    if (!boxFollows) SetButtons(true);
    co_await FlyTrailToBar(cell);
    co_await GrowBar();
    if (week == SignConfig::kWeekDays) {
        // Started through CoroutineU with the window's parent, since the fireworks outlast the
        // wait below: even four waves take 4.7 s against its 3 s, and the player may close the
        // window sooner.
        if (Node* parent = GetNode().Parent()) CoroutineU::StartCoroutine(PlayFirework(Ref<Node>(*parent)));
        co_await Seconds(kFireworkWait);
    }
    if (boxFollows) AutoGetBox();
}

Routine SignAlert::FlyTrailToBar(Ref<SignItem> cell) {
    Node* light = trail.Get();
    RectTransform* bar = processImg.Get();
    SignItem* item = cell.Get();
    const int32_t month = SignData::Instance().monthSignCount;
    if (light && bar && item && item->geted.Get()) {
        const glm::vec3 from = item->geted->WorldPosition();
        // The bar has not grown yet, so the light aims at its present end, the entry for one day
        // fewer: on the 5th sign that is entry 4.
        const float barEnd = month >= 1 ? SignConfig::ProcessArr[static_cast<size_t>(std::min(month, 30) - 1)] : 0;
        const glm::vec3 to = bar->GetNode().LocalToWorld({barEnd, 0, 0});
        // The curve's control point lies halfway across but only a quarter of the way down: from a
        // height of 400 to 0 it sits at 300, where a straight line would be at 200, so the path
        // bows.
        const glm::vec3 control{(from.x + to.x) / 2, 0.75f * from.y + 0.25f * to.y, 0};
        AudioMgr::PlaySound(kSoundLightFly);
        light->SetWorldPosition(from);
        light->SetActive(true);
        const Ref<Node> held(*light);
        if (Tweens* tweens = Tweens::Of(GetWorld()))
            tweens
                ->To([] { return 0.0f; },
                     [held, from, control, to](float u) {
                         Node* t = held.Get();
                         if (!t) return;
                         const float v = 1 - u;
                         // A quadratic Bezier curve: u = 0 gives the start, u = 1 the end, and the
                         // control point only pulls on the path between.
                         glm::vec3 at = v * v * from + 2 * u * v * control + u * u * to;
                         at.z = 0;
                         t->SetWorldPosition(at);
                     },
                     1.0f, kTrailTime)
                .SetEase(Ease::Linear)
                .SetTarget(*light)
                .OnComplete(*this, [this, held] { DelayedCall(kTrailLinger, [held] { Show(held, false); }); });
    }
    // Waits outside the condition, so the steps after it keep their timing even when there is no
    // light to fly.
    co_await Seconds(kTrailTime);
}

Routine SignAlert::GrowBar() {
    AudioMgr::PlaySound(kSoundBarFill);
    if (RectTransform* bar = processImg.Get()) {
        // The tween starts from whatever size the bar has and ends at the size for the count that
        // includes today.
        const Ref<RectTransform> held(*bar);
        if (Tweens* tweens = Tweens::Of(GetWorld()))
            tweens
                ->To([held] { return held.Get() ? held->SizeDelta() : glm::vec2(0); },
                     [held](glm::vec2 size) {
                         if (RectTransform* b = held.Get()) b->SetSizeDelta(size);
                     },
                     BarSize(SignData::Instance().monthSignCount), kBarTime)
                .SetTarget(*bar);
    }
    co_await Seconds(kBarTime);
}

void SignAlert::AutoGetBox() {
    if (TipsRewardsPage* tips = tipsPage.Get()) tips->Close();
    const int32_t month = SignData::Instance().monthSignCount;
    // Only a count that equals a milestone matches; one day past it finds nothing.
    const auto at = std::find(monthKeyArr.begin(), monthKeyArr.end(), month);
    const SignRewardSet* set = rewardCfgDic.Find(month);
    Node* parent = GetNode().Parent();
    if (at != monthKeyArr.end() && set && *set && parent) {
        const size_t index = static_cast<size_t>(at - monthKeyArr.begin());
        SignBoxItem* box = index < dailyBoxArr.size() ? dailyBoxArr[index].Get() : nullptr;
        ClipPlayer* spine = box ? box->spine.Get() : nullptr;
        if (box && spine) {
            Node& source = spine->GetNode();
            // The copy hangs under the window's parent, so it stays when this window closes and
            // the main screen can go on moving it.
            Node& copy = GetWorld().Instantiate(source, parent);
            // The parent differs from the original's, so the place is taken over in world space.
            copy.SetWorldPosition(source.WorldPosition());
            copy.SetLocalScale(source.LocalScale());
            box->SetGeted(true);
            Show(box->geted, false);
            copy.SetActive(true);
            boxHandedOver = true;
            ObserverMgr::Notify_WithArray("MainSceneUI_FlyRewardBox", Ref<Node>(copy), RewardConfigSet(**set),
                                          std::string(kBoxKind));
        }
    }
    // Runs even if no box could be handed over: the buttons are still off, and the window would
    // otherwise stay open.
    StartRoutine(CloseFaded(true));
}

void SignAlert::OnEscape() {
    if (ButtonEx* close = CloseBtn.Get()) close->Click();
}

void SignAlert::OnPickButton() {
    // A second press, or the countdown's end during the fade, must not start the closing again.
    if (onClose) return;
    onClose = true;
    if (hadRewardItemNeedFly)
        StartRoutine(FlyRewards());
    else
        StartRoutine(CloseFaded(false));
}

Routine SignAlert::FlyRewards() {
    const int32_t week = SignData::Instance().weekSignCount;
    const SignRewardSet* set = rewardCfgDic.Find(week);
    // A copy, because the routine waits a frame before it uses the entries and rewardCfgDic can be
    // rebuilt or cleared meanwhile.
    const std::vector<RewardConfig> entries = Entries(set ? *set : nullptr);
    const Ref<SignItem> cell = week >= 1 && week <= static_cast<int32_t>(dailyItemArr.size())
                                   ? dailyItemArr[static_cast<size_t>(week - 1)]
                                   : Ref<SignItem>();
    co_await NextFrame();
    Node* parent = GetNode().Parent();
    const glm::vec3 holderScale = EffectParent()->LocalScale();
    for (size_t k = 0; k < entries.size() && parent; ++k) {
        glm::vec3 start(0);
        // Entries past the third share the third icon's place: k = 3 also starts from icon 2.
        // Without a cell or an icon the flight starts at the world's origin.
        if (SignItem* item = cell.Get())
            if (Node* icon = item->IconNode(static_cast<int32_t>(std::min<size_t>(k, 2))))
                start = icon->WorldPosition();
        const Ref<Node> holderParent(*parent);
        const RewardConfig entry = entries[k];
        // The instance may arrive after the window has closed, so the callback takes only values
        // and a Ref to the parent and uses nothing of the window.
        AddressU::Instantiate_UnSafe(
            SingleReward::kPrefabPath, parent,
            InstanceCallback([holderParent, start, entry, holderScale](const std::string&, Node* made) {
                Node* under = holderParent.Get();
                if (!made) return;
                // With its parent gone the new instance has no place to go, so it is destroyed
                // here.
                if (!under) {
                    made->GetWorld().Destroy(*made);
                    return;
                }
                // The holder carries the window's scale, which leaves the reward's own scale free
                // to grow from 0.68 to 1.
                Node& holder = made->GetWorld().CreateNode("FlyReward", under);
                RectTransform::Of(holder);
                holder.SetLocalScale(holderScale);
                made->SetParent(&holder, false);
                made->SetLocalScale(kFlyScaleFrom);
                // Placed only after the change of parent, which does not keep the world position
                // and would shift it.
                made->SetWorldPosition(start);
                auto* reward = made->Get<SingleReward>();
                if (!reward) {
                    made->GetWorld().Destroy(holder);
                    return;
                }
                const Ref<Node> held(holder);
                // Success and failure share this callback; destroying the holder takes the reward
                // under it along.
                const OwnedCallback<> landed(*reward, [held] {
                    if (Node* h = held.Get()) h->GetWorld().Destroy(*h);
                });
                reward->SetFlyFailCallback(landed);
                reward->SetData(entry, SingleRewardType::Normal, landed, kFlyDelay, false,
                                ShowCoinBarType::ShowCoinBarType_None);
                if (Tweens* tweens = Tweens::Of(made->GetWorld())) tweens->Scale(made, 1, kFlyGrowTime);
            }));
    }
    co_await Seconds(0.2);
    // The cell's own row disappears once the flying copies have had 0.2 s to take its place.
    if (SignItem* item = cell.Get()) item->HideRewardRow();
    co_await Seconds(0.3);
    co_await CloseFaded(false);
}

Routine SignAlert::CloseFaded(bool keepDim) {
    Node& node = GetNode();
    auto* group = node.Get<CanvasGroup>();
    // The fade needs a CanvasGroup, so a window without one gets it here.
    if (!group) group = &node.Add<CanvasGroup>();
    if (Tweens* tweens = Tweens::Of(GetWorld())) {
        tweens->Fade(group, 0, kFadeOut);
        tweens->Scale(&node, kCloseScale, kFadeOut);
    }
    co_await Seconds(kCloseAfter);
    // After a milestone box the dark background stays and the main screen's queue is not told to
    // go on, because the overlay opens this window again.
    if (keepDim) {
        OnCloseBtn_KeepBlackBg();
        co_return;
    }
    OnCloseBtn_RemoveBlackBg();
    ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", kAutoShowDelay);
    ObserverMgr::Notify_WithArray("UpdateActivityBtn_WithoutCheck", static_cast<int32_t>(ModuleType::Sign));
}

void SignAlert::OnClickBox(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(monthKeyArr.size())) return;
    const int32_t milestone = monthKeyArr[static_cast<size_t>(index)];
    const int32_t month = SignData::Instance().monthSignCount;
    TipsRewardsPage* tips = tipsPage.Get();
    // A milestone already reached has no tip to show.
    if (month >= milestone || !tips) return;
    // While a tip is open, a tap on any unreached box only closes it; showing another one takes a
    // second tap.
    if (tips->isOnShow) {
        tips->Close();
        return;
    }
    const SignRewardSet* set = rewardCfgDic.Find(milestone);
    SignBoxItem* box =
        static_cast<size_t>(index) < dailyBoxArr.size() ? dailyBoxArr[static_cast<size_t>(index)].Get() : nullptr;
    if (!box || !set || !*set) return;
    // The number passed is the signs still missing: with 9 signs, a milestone of 14 gives 5.
    tips->Show(box->GetNode(), milestone - month, **set);
}

void SignAlert::FireOnce(const Ref<Node>& parent, glm::vec3 place) {
    const int bursts = CosmeticRandom::Int(1, 99) > kDoubleBurstAbove ? 2 : 1;
    for (int b = 0; b < bursts; ++b) {
        // The parent is looked up again for each burst and may be gone by then, as the fireworks
        // run on after the window.
        Node* under = parent.Get();
        if (!under) return;
        const std::string_view path =
            kFireworks[CosmeticRandom::Int(0, static_cast<int32_t>(std::size(kFireworks)) - 1)];
        const glm::vec3 at = place + glm::vec3(CosmeticRandom::Float(-kScatter, kScatter),
                                               CosmeticRandom::Float(-kScatter, kScatter), 0);
        const float scale = CosmeticRandom::Float(kMinBurstScale, kMaxBurstScale);
        AddressU::Instantiate_UnSafe(path, under, InstanceCallback([at, scale](const std::string&, Node* burst) {
                                         if (!burst) return;
                                         // The place is local to the parent, so the corners are
                                         // measured from the parent's own origin.
                                         burst->SetLocalPosition(at);
                                         burst->SetLocalScale(scale);
                                         burst->SetActive(true);
                                     }));
    }
}

Routine SignAlert::PlayFirework(Ref<Node> parent) {
    const float s = ScreenU::GetPadMapScale(false);
    const float x = kFireX * s, y = kFireY * s;
    const int waves = CosmeticRandom::Int(kMinWaves, kMaxWaves);
    AudioMgr::PlaySound(kSoundFireworks, 1, true);
    // The sound stops as the last fire's pause ends: three waves of five fires take 0.7 s each and
    // the later ones, with four fires, 0.6 s. Four waves make 2.1 + 0.6 = 2.7 s, the same as 4 *
    // 0.6 + 0.3. A change to the pauses or the waves must be carried over here.
    DelayCallU::DelayCall(static_cast<float>(waves) * 0.6f + 0.3f, [] { AudioMgr::StopSound(kSoundFireworks); });
    for (int wave = 1; wave <= waves; ++wave) {
        std::vector<glm::vec3> places;
        // The first three waves have the centre as a fifth place. Later ones have the four corners
        // only, so their loop runs out of places after four fires.
        if (wave <= kCentreWaves) places.emplace_back(0, 0, 0);
        for (glm::vec3 corner : {glm::vec3(x, y, 0), glm::vec3(-x, y, 0), glm::vec3(x, -y, 0), glm::vec3(-x, -y, 0)})
            places.push_back(corner);
        for (int fire = 0; fire < kFiresPerWave && !places.empty(); ++fire) {
            const auto pick = static_cast<size_t>(CosmeticRandom::Int(0, static_cast<int32_t>(places.size()) - 1));
            const glm::vec3 place = places[pick];
            // A place used is taken out, so no two fires of a wave share one.
            places.erase(places.begin() + static_cast<std::ptrdiff_t>(pick));
            FireOnce(parent, place);
            co_await Seconds(0.1);
        }
        co_await Seconds(0.2);
    }
    co_await Seconds(2);
}

}  // namespace vr
