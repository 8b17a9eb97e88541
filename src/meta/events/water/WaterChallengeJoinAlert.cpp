/*
 * Runs the entry window's two pages and decides whether a new run may start. Awake opens on the
 * start page and SetCDState swaps in the cool-down page, whose countdown ends in OnCDEnd. Once a
 * second Update also checks whether the whole round is over. Closing normally goes through
 * CloseAndGoOn, which tells the main scene to look for its next pop-up, while Join hands the
 * dimmed background on to the matchmaking window instead.
 */
#include "meta/events/water/WaterChallengeJoinAlert.h"

#include "app/text/TextU.h"
#include "core/ModuleTypes.h"
#include "core/ObserverMgr.h"
#include "core/PathU.h"
#include "core/TimeU.h"
#include "engine/base/Log.h"
#include "meta/events/WaterChallegeData.h"
#include "meta/events/water/WaterChallengeArt.h"
#include "meta/events/water/WaterChallengeJoinAnimAlert.h"
#include "services/EventMgr.h"
#include "services/ads/ADMgr.h"
#include "ui/ShowRef.h"

namespace vr {

VR_REGISTER_COMPONENT(WaterChallengeJoinAlert)

namespace {

constexpr auto kModule = static_cast<int32_t>(ModuleType::WaterChallenge);
constexpr float kEndCheckEvery = 1.0f;

WaterChallegeData& Record() { return WaterChallegeData::Instance(); }

// Called wherever this window starts a run or finds the cool-down or the round over, after the
// record has changed, so that listeners read the new state.
void RefreshEntry() { ObserverMgr::Notify_WithArray("UpdateActivityBtn_WithoutCheck", kModule); }

}  // namespace

AssetQueuePtr WaterChallengeJoinAlert::Preload() {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    if (std::string name = WaterChallengeArt::TierPicture("WaterChallengeBigBG", true); !name.empty())
        AssetUEx_AssetQueue::LoadSprite(queue, WaterChallengeArt::kFolder, name);
    return queue;
}

void WaterChallengeJoinAlert::Awake() {
    Super::Awake();
    for (const Ref<ButtonEx>& close : {closeBtn_Start, closeBtn_CD})
        if (ButtonEx* b = close.Get()) b->AddListener(OwnedCallback<>(*this, [this] { OnCloseClick(); }));
    if (ButtonEx* join = playBtn_Start.Get()) join->AddListener(OwnedCallback<>(*this, [this] { OnJoinClick(); }));
    if (Label* message = msg1Tex.Get())
        message->SetText(TextU::GetFormatText("2016033", WaterChallegeData::kStageCount));
    Show(pageStart, true);
    Show(pageCD, false);
    if (Text_Time* countdown = countDownTxt.Get()) countdown->SetEndTime(Record().roundEndTime);
    if (std::string name = WaterChallengeArt::TierPicture("WaterChallengeBigBG", true); !name.empty())
        for (const Ref<Image>& page : {startBigBG, cdBigBG})
            if (Image* image = page.Get()) AssetUEx::LoadSprite(*image, *this, WaterChallengeArt::kFolder, name);
}

void WaterChallengeJoinAlert::OnEnable() {
    Super::OnEnable();
    // OnDisable removes the observer with the same event name, object and method; the two calls
    // must stay matched.
    ObserverMgr::Add("AD_RV_LoadSuccess", this, &WaterChallengeJoinAlert::UpdateCDButton);
}

void WaterChallengeJoinAlert::OnDisable() {
    ObserverMgr::Remove("AD_RV_LoadSuccess", this, &WaterChallengeJoinAlert::UpdateCDButton);
    Super::OnDisable();
}

void WaterChallengeJoinAlert::UpdateCDButton() {}

void WaterChallengeJoinAlert::Update(float dt) {
    Super::Update(dt);
    updateT += dt;
    if (updateT < kEndCheckEvery) return;
    updateT = 0;
    // The comparison is strict, so the round still counts as open at the very moment of
    // roundEndTime. OnJoinClick uses the same test.
    if (Record().roundEndTime < TimeU::Now()) OnActivityEnd();
}

void WaterChallengeJoinAlert::SetCDState() {
    Show(pageStart, false);
    Show(pageCD, true);
    if (Text_Time* countdown = cdTex.Get())
        countdown->SetEndTime_AllowOverTime(Record().gameCoolOverTime, OwnedCallback<>(*this, [this] { OnCDEnd(); }));
}

void WaterChallengeJoinAlert::CloseAndGoOn() {
    OnCloseBtn();
    ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0);
}

void WaterChallengeJoinAlert::OnActivityEnd() {
    // The finish text replaces the countdown only when the cool-down page is the one on show.
    if (Node* cd = pageCD.Get(); cd && cd->ActiveSelf()) ShowFinish();
    RefreshEntry();
    CloseAndGoOn();
}

void WaterChallengeJoinAlert::OnCDEnd() {
    ShowFinish();
    RefreshEntry();
    CloseAndGoOn();
}

void WaterChallengeJoinAlert::ShowFinish() {
    Show(finishTex, true);
    Show(cdTex, false);
    Show(AdSkip_CD, false);
    Show(AdLoading, false);
}

void WaterChallengeJoinAlert::OnCloseClick() { CloseAndGoOn(); }

void WaterChallengeJoinAlert::OnEscape() {
    // At most one button is clicked, the start page's being tried first. If neither is active and
    // enabled, back does nothing.
    for (const Ref<ButtonEx>& close : {closeBtn_Start, closeBtn_CD})
        if (ButtonEx* button = close.Get(); button && button->IsActiveAndEnabled()) {
            button->Click();
            return;
        }
}

// Join makes no checks of its own, so the refusals have to come before it: first a round that is
// over, then a run going on, then a cool-down, which turns the window to its cool-down page
// instead of closing it.
void WaterChallengeJoinAlert::OnJoinClick() {
    const WaterChallegeData& water = Record();
    if (water.roundEndTime < TimeU::Now()) {
        OnCloseBtn();
        return;
    }
    // The start page may have popped up over a run that is going on, or during a cool-down: neither may be
    // joined again from it.
    if (water.status != WaterChallegeData::kNoRun) {
        Log::Info("WaterChallenge: a run is going on; the join is refused");
        CloseAndGoOn();
        return;
    }
    if (water.IsInGameCoolingStatus()) {
        Log::Info("WaterChallenge: the cool-down runs; the join is refused");
        SetCDState();
        return;
    }
    EventMgr::FibEvent("WaterChanllege", "total", "ClickStart");
    Join();
}

void WaterChallengeJoinAlert::Join() {
    OnCloseBtn_KeepBlackBg();
    // The run has to start before the window is shown: PreLoad is evaluated as an argument of
    // ShowAlert and reads the opponents' faces from the record. The background kept by the close
    // above is what AlertDim::TakeOver picks up.
    Record().StartNewRound();
    if (AlertMgr* mgr = AlertMgr::Instance())
        mgr->ShowAlert(std::string(kAnimPath), AlertOpenAnim::None, AlertDim::TakeOver, {},
                       WaterChallengeJoinAnimAlert::PreLoad());
    RefreshEntry();
}

void WaterChallengeJoinAlert::OnAdSkipCD() {
    ADMgr::ShowRV("WaterChallenge", OwnedCallback<>(*this, [this] { SkipCD(); }));
}

void WaterChallengeJoinAlert::SkipCD() {
    WaterChallegeData& water = Record();
    // The cool-down is cleared and saved before Join, so the skip is on record before the new run
    // begins.
    water.gameCoolOverTime = 0;
    water.SaveData();
    ShowFinish();
    RefreshEntry();
    Join();
}

}  // namespace vr
