/*
 * Draws the shop in one of three states (unlimited, full or missing lives) and carries out the two
 * ways to gain lives. UpdateState chooses the state, keeps it in curState and redraws only when it
 * changes, which lets Update reach it through RefreshCountDown on ordinary frames at little cost.
 * The video button has its own path, through UpdateADBtn and ShowVideoState, because loading, the
 * pause and the day's count change without a change of state. Purchases and video rewards are
 * written in a SaveBatch first, and the reward flies only after the commit succeeds.
 */
#include "main/LifeStoreAlert.h"

#include "app/AudioMgr.h"
#include "app/GameMgr.h"
#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "app/save/DBU.h"
#include "app/shell/SceneMgr.h"
#include "app/text/TextU.h"
#include "core/AssetQueue.h"
#include "core/ObserverMgr.h"
#include "core/QMC.h"
#include "core/TimeU.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "meta/daily/CoinStoreAlert.h"
#include "services/ads/ADData.h"
#include "services/ads/ADMgr.h"
#include "ui/ShowRef.h"

#include <string>

namespace vr {

VR_REGISTER_COMPONENT(LifeStoreAlert)

namespace {

constexpr int32_t kLifeItemId = 1;
constexpr int32_t kCoinItemId = 2;
// "Next life in:", the words before the countdown while lives are missing; unlimited lives say their own.
constexpr std::string_view kNextLifeTextId = "2003061";

// The comparison is strict, so an end time of 0, or one equal to now, counts as run out.
bool EndlessRunning() { return TimeU::Now() < PlayerData::Instance().LifeEndlessEndTime(); }

void SetButton(const Ref<ButtonEx>& button, bool live) {
    if (ButtonEx* b = button.Get()) {
        b->GetNode().SetActive(live);
        b->interactable = live;
    }
}

// The music comes back whether the video paid out, was closed early or never showed.
void ResumeMusic() { AudioMgr::FadeInMusic(0); }

}  // namespace

// Both pictures are loaded whatever the state is now, since unlimited lives can end while the shop
// is open and UpdateState then swaps the icon.
AssetQueuePtr LifeStoreAlert::PreLoad() {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    AssetUEx_AssetQueue::LoadSprite(queue, kIconFolder, kIconLife);
    AssetUEx_AssetQueue::LoadSprite(queue, kIconFolder, kIconLifeEndless);
    return queue;
}

void LifeStoreAlert::Open() {
    AlertMgr* alerts = AlertMgr::Instance();
    if (!alerts) return;
    alerts->ShowAlert(std::string(kPath), AlertOpenAnim::Play, AlertDim::Own, {}, PreLoad());
}

void LifeStoreAlert::OpenFromGameStart(AlertDim dim) {
    AlertMgr* alerts = AlertMgr::Instance();
    if (!alerts) return;
    alerts->ShowAlert(std::string(kPath), AlertOpenAnim::Play, dim, {}, PreLoad());
}

// The pause is judged by lastAdTime alone, not by the clock: any value of 1 or more refuses the
// video until Update sets it back to 0. With a day's limit of five, a count of 4 still offers a
// video and 5 does not.
bool LifeStoreAlert::VideoOffered(bool videoLoaded, int64_t lastAdTime, int32_t todayCount) {
    return videoLoaded && lastAdTime < 1 && todayCount < QMC::kLifeAdRecoverDayMaxCount;
}

bool LifeStoreAlert::CanOfferVideo() {
    return VideoOffered(ADMgr::IsRV_Loaded(), PlayerData::Instance().LifeRecoverLastAdTime(),
                        ADData::Instance().todayADLife_ShowCount);
}

// On the first open curState is kStateNone, so UpdateState draws everything. If the shop is
// enabled again in the same state, UpdateState returns early, which is why the price, the
// countdown and the pause are refreshed by calls of their own.
void LifeStoreAlert::OnEnable() {
    Super::OnEnable();
    if (Label* price = coinPriceText.Get()) price->SetText(std::to_string(QMC::kLifePurchaseCost));
    UpdateState();
    RefreshCountDown();
    ShowPause();
    ObserverMgr::Add("AD_RV_LoadSuccess", this, &LifeStoreAlert::OnVideoLoaded);
}

void LifeStoreAlert::OnDisable() {
    ObserverMgr::Remove("AD_RV_LoadSuccess", this, &LifeStoreAlert::OnVideoLoaded);
    Super::OnDisable();
}

void LifeStoreAlert::Start() {
    Super::Start();
    UpdateAlertTitle_Text(TextU::GetText(kTitleTextId));
    ADMgr::LoadITRV();
}

void LifeStoreAlert::OnVideoLoaded() { UpdateADBtn(); }

void LifeStoreAlert::Update(float) {
    RefreshCountDown();
    PlayerData& player = PlayerData::Instance();
    const int64_t lastAd = player.LifeRecoverLastAdTime();
    // Writing 0 is what ends the pause for VideoOffered, so it must come before UpdateADBtn. With
    // a pause of 60000 ms and a video at 1000000, the button comes back on the first frame at or
    // after 1060000.
    if (lastAd >= 1 && TimeU::Now() - lastAd >= QMC::kLifeAdRecoverCountDownTime) {
        player.SetLifeRecoverLastAdTime(0);
        UpdateADBtn();
        UpdateState();
    }
}

// The countdown follows whatever ends first: unlimited lives, or the next free life.
void LifeStoreAlert::RefreshCountDown() {
    Text_TimeCountdown* countdown = nextFillTimeText.Get();
    PlayerData& player = PlayerData::Instance();
    const int64_t now = TimeU::Now();
    if (countdown && now < player.LifeEndlessEndTime()) {
        // The label is set only when the wanted end is later than the one it holds, so the timer
        // is not restarted on each frame. The callback goes through a Ref, so a countdown that
        // outlives the shop does nothing.
        if (countdown->endTime < player.LifeEndlessEndTime()) {
            countdown->SetEndTime(player.LifeEndlessEndTime(), [self = Ref<LifeStoreAlert>(*this)](const std::any&) {
                if (LifeStoreAlert* shop = self.Get()) shop->checkCountDownFinished();
            });
            return;
        }
    } else if (countdown && player.LifeCount() < GameMgr::LifeMaxCount()) {
        const int64_t next = player.GetNexLifeRecoverTime();
        // A recovery time that has already passed starts no countdown; control falls through to
        // UpdateState, which reads the lives afresh.
        if (now < next && countdown->endTime < next) {
            countdown->SetEndTime(next, [self = Ref<LifeStoreAlert>(*this)](const std::any&) {
                if (LifeStoreAlert* shop = self.Get()) shop->checkCountDownFinished();
            });
            return;
        }
    }
    // Reached on frames where no timer had to be set, so a change of lives made elsewhere shows
    // without an event.
    UpdateState();
}

void LifeStoreAlert::checkCountDownFinished() { UpdateState(); }

// Exactly one of the two coin buttons is visible, and the grey one never takes a press.
void LifeStoreAlert::SetCoinButtonActive(bool active) {
    SetButton(coinBtn, active);
    Show(coinBtn_Grey, !active);
    if (ButtonEx* grey = coinBtn_Grey.Get()) grey->interactable = false;
}

// Unlimited lives are tested first and win over the count. The number is written before the early
// returns because it can change within a state: with a cap of 5, going from 2 to 3 lives stays in
// kStateMissing, yet the label must show 3.
void LifeStoreAlert::UpdateState() {
    PlayerData& player = PlayerData::Instance();
    if (EndlessRunning()) {
        if (curState == kStateEndless) return;
        curState = kStateEndless;
        if (Image* icon = lifeIcon.Get()) AssetUEx::LoadSprite(*icon, *this, kIconFolder, kIconLifeEndless);
        Show(lifeFullText, false);
        Show(lifeCountText, false);
        Show(nextFillDescText, true);
        Show(nextFillTimeText, true);
        if (Label* desc = nextFillDescText.Get()) desc->SetText(TextU::GetText(kEndlessTextId));
        SetCoinButtonActive(false);
        ShowVideoState(false);
        return;
    }
    const int32_t lives = player.LifeCount();
    if (Label* count = lifeCountText.Get()) count->SetText(std::to_string(lives));
    if (lives < GameMgr::LifeMaxCount()) {
        if (curState == kStateMissing) return;
        // Must be set before UpdateADBtn below, which offers a video only when curState is
        // kStateMissing.
        curState = kStateMissing;
        Show(lifeFullText, false);
        Show(nextFillDescText, true);
        if (Label* desc = nextFillDescText.Get()) desc->SetText(TextU::GetText(kNextLifeTextId));
        Show(nextFillTimeText, true);
        SetCoinButtonActive(true);
        UpdateADBtn();
    } else {
        if (curState == kStateFull) return;
        curState = kStateFull;
        Show(lifeFullText, true);
        Show(nextFillDescText, false);
        Show(nextFillTimeText, false);
        SetCoinButtonActive(false);
        ShowVideoState(false);
        // With no life missing there is no refill to time, so its start is cleared, once on
        // entering this state.
        player.SetLifeRecoverStartTime(0);
    }
    // Shared by the full and missing states: it undoes the unlimited picture and the hidden count
    // left by the first branch.
    if (Image* icon = lifeIcon.Get()) AssetUEx::LoadSprite(*icon, *this, kIconFolder, kIconLife);
    Show(lifeCountText, true);
}

// Only missing lives are offered a video: full and unlimited lives keep it greyed when one loads.
void LifeStoreAlert::UpdateADBtn() { ShowVideoState(curState == kStateMissing && CanOfferVideo()); }

// The caption follows whether a video is loaded, not whether it is offered. A loaded video refused
// for full lives or the day's limit keeps the ordinary caption, and only a missing video shows
// kNoVideoTextId. ShowPause comes after the caption because it may put the countdown in its place.
void LifeStoreAlert::ShowVideoState(bool offered) {
    const bool loaded = ADMgr::IsRV_Loaded();
    Show(adBtn_B, false);
    SetButton(adBtn, offered);
    Show(adBtn_Grey, !offered);
    if (ButtonEx* grey = adBtn_Grey.Get()) grey->interactable = false;
    if (Label* caption = adBtnGreyText.Get()) caption->SetText(TextU::GetText(loaded ? kVideoTextId : kNoVideoTextId));
    ShowPause();
    SetAdBLoading(loaded);
}

// While the pause after a video life runs, the grey video button counts it down in place of its caption.
void LifeStoreAlert::ShowPause() {
    ButtonEx* grey = adBtn_Grey.Get();
    if (!grey) return;
    const int64_t lastAd = PlayerData::Instance().LifeRecoverLastAdTime();
    const int64_t pauseEnd = lastAd + QMC::kLifeAdRecoverCountDownTime;
    // The exact opposite of the test in Update: at pauseEnd itself the countdown gives way and
    // Update clears the pause.
    if (lastAd >= 1 && TimeU::Now() < pauseEnd) {
        grey->SetTimeCountdown(pauseEnd);
        return;
    }
    grey->SetActive_TextTime(false);
    grey->SetActive_Text1(true);
}

void LifeStoreAlert::SetAdBLoading(bool isAdLoaded) {
    Show(adIcon_Ready, isAdLoaded);
    Show(adIcon_Loading, !isAdLoaded);
}

// Too few coins for a refill: the coin store, marked as reached for want of coins, takes the shop's place.
void LifeStoreAlert::OpenCoinStore() {
    AlertMgr* alerts = AlertMgr::Instance();
    // Without a coin store to open, the method leaves before OnCloseBtn, so the player keeps the
    // lives shop.
    if (!alerts || !CoinStoreAlert::IsShipped()) return;
    alerts->ShowAlert(std::string(CoinStoreAlert::kPath), AlertOpenAnim::None, AlertDim::Own,
                      OpenedAs<CoinStoreAlert>([](CoinStoreAlert& store) { store.SetCoinLink(); }),
                      CoinStoreAlert::PreLoad());
    OnCloseBtn();
}

// The price is flat: with a cap of 5, a player with 3 lives pays the same for 2 as a player with
// none pays for 5. The missing count is taken before AddLife, since the flight after the purchase
// needs it too.
void LifeStoreAlert::BuyFull() {
    PlayerData& player = PlayerData::Instance();
    const int32_t cap = GameMgr::LifeMaxCount();
    const int32_t lives = player.LifeCount();
    if (lives >= cap || player.LifeEndlessEndTime() >= TimeU::Now()) return;
    if (player.CoinCount() < QMC::kLifePurchaseCost) {
        OpenCoinStore();
        return;
    }
    const int32_t missing = cap - lives;
    {
        // The coins, the lives and the new refill start are one purchase: they reach the save together or not at all.
        SaveBatch batch;
        // A refused payment leaves before any life is added, with the shop still open.
        if (!RewardU::CostItem(kCoinItemId, QMC::kLifePurchaseCost, kCostSource)) return;
        player.AddLife(missing);
        player.SetLifeRecoverStartTime(TimeU::Now());
        if (!batch.Commit()) return;
    }
    // Inside a level only the life bar's event is sent. Elsewhere the lives fly, and the callback
    // of the flight lets the main screen's pop-ups go on.
    if (SceneMgr* scenes = SceneMgr::Instance(); scenes && scenes->IsInLevelScene()) {
        ObserverMgr::Notify_WithArray("MainSceneUI_FlyToLifeBar");
    } else {
        RewardU::FlyReward(CommonRewardConfig{kLifeItemId, missing, 0},
                           OwnedCallback<>([] { ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0); }));
    }
    ObserverMgr::Notify("Item_Change");
    UpdateState();
    // Not OnCloseClick, which would send the pop-up check at once instead of leaving it to the
    // flight's callback.
    OnCloseBtn();
}

// The music is faded out before the video is asked for, so each outcome has to bring it back: the
// reward through OnLookAdEnd, an early close through ResumeMusic, and a refusal in the branch
// below.
void LifeStoreAlert::AdsAddLife() {
    if (!ADMgr::IsRV_Loaded()) return;
    AudioMgr::FadeOutMusic(0);
    AudioMgr::StopAllSound();
    // The shop closes once the video shows, so neither answer belongs to it. A video that the network will not show
    // after all gives the music back at once, as a closed one does, and leaves the shop open for another go.
    if (!ADMgr::ShowRV(std::string(kAdPlacement), OwnedCallback<>([] { OnLookAdEnd(); }),
                       OwnedCallback<>(&ResumeMusic))) {
        ResumeMusic();
        UpdateADBtn();
        return;
    }
    OnCloseBtn();
}

// Differs from AdsAddLife only by logging a press that came with no video loaded; ShowVideoState
// keeps this button hidden.
void LifeStoreAlert::AdsAddLife_B() {
    if (!ADMgr::IsRV_Loaded()) {
        Log::Info("AD RV is not loaded,不应该将广告按钮的状态设置为可点击.");
        return;
    }
    AdsAddLife();
}

// Also run by the driver's video-life step with no shop open, so it must stay free of window
// fields. The day's count and the pause are committed before the lives are checked: a video still
// counts when the lives filled up while it played, and a failed commit pays nothing.
void LifeStoreAlert::OnLookAdEnd() {
    ResumeMusic();
    PlayerData& player = PlayerData::Instance();
    ADData& ads = ADData::Instance();
    {
        SaveBatch batch;
        ++ads.todayADLife_ShowCount;
        ads.SaveData();
        player.SetLifeRecoverLastAdTime(TimeU::Now());
        if (!batch.Commit()) return;
    }
    if (player.LifeCount() >= GameMgr::LifeMaxCount()) return;
    if (!RewardU::PickReward(kLifeItemId, 1, kCostSource)) return;
    RewardU::FlyReward(CommonRewardConfig{kLifeItemId, 1, 0}, OwnedCallback<>([] {
                           PlayerData::Instance().SaveCoinAndItem();
                           ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0);
                       }));
}

// Closing by hand starts no reward flight, so the pop-up check is sent from here, with no delay.
void LifeStoreAlert::OnCloseClick() {
    OnCloseBtn();
    ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0);
}

}  // namespace vr
