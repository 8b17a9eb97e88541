/*
 * Drives interstitial and rewarded loads, shows and closes over one shared Data. A request goes
 * from LoadInter or LoadRV to a network helper, which reports back: a success starts the expiry
 * clock, a failure steps a 1-based waterfall index and loads again. Shows keep the caller's
 * actions, closes run them and schedule the next load. Update watches the start and end times that
 * ADSlotReports also writes. The banner follows its own path, with one flag for being wanted and
 * another for being on screen.
 */
#include "services/ads/ADNormalMgr.h"

#include "app/DeviceU.h"
#include "app/GameMgr.h"
#include "backends/AdNetwork.h"
#include "core/CoreState.h"
#include "core/ObserverMgr.h"
#include "core/TimeU.h"
#include "engine/base/Log.h"
#include "services/ads/ADEventU.h"
#include "services/ads/ADHelper_Main.h"
#include "services/ads/ADHelper_Second.h"
#include "services/ads/ADIDU.h"
#include "services/ads/ADMgr.h"
#include "services/ads/ADSlotU.h"
#include "services/ads/ADU.h"

namespace vr {
namespace {

constexpr float kReloadAfterClose = 0.5f;
constexpr float kReloadAfterExpiry = 0.5f;
// Seconds to wait after the first and the second failed pass through the whole waterfall.
constexpr float kFirstRetry = 5.0f;
constexpr float kSecondRetry = 30.0f;

ADNormalMgr::Data& S() { return ADNormalMgr::State(); }

// A device counted as being in the second network's region checks and shows through that network.
bool UsesSecond() { return DeviceU::IsCountry_RU(); }

}  // namespace

ADNormalMgr::Data& ADNormalMgr::State() { return CoreState::Current().Store<Data>(); }

void ADNormalMgr::Update() {
    Data& s = S();
    const int64_t now = TimeU::Now();
    // An end before the start marks a load in flight. Moving the end to start + 1 closes it, so
    // the same load cannot time out again on the next frame.
    if (s.gInter_LastLoadOverTime < s.gInter_LastLoadStartTime && now - s.gInter_LastLoadStartTime > kLoadTimeOutMs) {
        Log::Info("AD: Inter Normal On Load TimeOut");
        s.gInter_LastLoadOverTime = s.gInter_LastLoadStartTime + 1;
        // The index is kept, because the failure report steps on from it: a time-out at index 1 of
        // 3 goes on with index 2. The reset comes first since that report may call LoadInter,
        // which gives up while the helper still counts as loading.
        ResetInter(false);
        OnInter_LoadFail(ADIDU::GetInter_ChannelType(s.gInter_SelfMedIndex - 1), "load time out");
    }
    if (s.gRV_LastLoadOverTime < s.gRV_LastLoadStartTime && now - s.gRV_LastLoadStartTime > kLoadTimeOutMs) {
        Log::Info("AD: RV Normal On Load TimeOut");
        s.gRV_LastLoadOverTime = s.gRV_LastLoadStartTime + 1;
        ResetRV(false);
        OnRV_LoadFail(ADIDU::GetRV_ChannelType(s.gRV_SelfMedIndex - 1), "load time out");
    }
    // Time-outs above apply on every platform; dropping ads kept too long applies only on these
    // two.
    if (!DeviceU::IsIos() && !DeviceU::IsAndroid_Google()) return;
    // For a loaded ad the end time is when it arrived, or when it opened, so 3,300,000 ms means 55
    // minutes from the later of the two.
    if (IsInter_Loaded() && now - s.gInter_LastLoadOverTime > kLoadedExpiryMs) {
        Log::Info("AD:Inter Normal Expired, Destroy!");
        // Unlike after a time-out, the index goes back to 0, so the reload starts at the top of
        // the waterfall.
        ResetInter(true);
        LoadInter_Delay(kReloadAfterExpiry);
    }
    if (IsRV_Loaded() && now - s.gRV_LastLoadOverTime > kLoadedExpiryMs) {
        Log::Info("AD:RV Normal Expired, Destroy!");
        ResetRV(true);
        LoadRV_Delay(kReloadAfterExpiry);
    }
}

// Loads

void ADNormalMgr::LoadInter() {
    if (!ADU::IsMatchAdShowEnv_Inter_Load() || IsInter_Loaded() || IsInter_Loading()) return;
    Data& s = S();
    // Index 0 means no pass is under way. Entries are counted from 1 here and from 0 in ADIDU,
    // hence the - 1 below: index 1 reads entry 0.
    if (s.gInter_SelfMedIndex == 0) s.gInter_SelfMedIndex = 1;
    const ADChannel channel = ADIDU::GetInter_ChannelType(s.gInter_SelfMedIndex - 1);
    const std::string adId = ADIDU::GetInter_Id(channel, ADIDU::GetInter_ChannelIndex(s.gInter_SelfMedIndex - 1));
    Log::Info("AD: Load Inter Normal: {0} : {1}", s.gInter_SelfMedIndex, EnumName(channel));
    // Only the main network is given the unit id. An entry of any other channel fails at once and
    // comes back here through OnInter_LoadFail; the index grows by one each time, so this
    // recursion ends with the list.
    if (channel == ADChannel::Second)
        ADHelper_Second::Instance().LoadInter();
    else if (channel == ADChannel::Main)
        ADHelper_Main::Instance().LoadInter(adId);
    else
        OnInter_LoadFail(ADChannel::None, "unsupport channel");
}

// Works as LoadInter does, with the rewarded format's own index, list and show rule.
void ADNormalMgr::LoadRV() {
    if (!ADU::IsMatchAdShowEnv_RV() || IsRV_Loaded() || IsRV_Loading()) return;
    Data& s = S();
    if (s.gRV_SelfMedIndex == 0) s.gRV_SelfMedIndex = 1;
    const ADChannel channel = ADIDU::GetRV_ChannelType(s.gRV_SelfMedIndex - 1);
    const std::string adId = ADIDU::GetRV_Id(channel, ADIDU::GetRV_ChannelIndex(s.gRV_SelfMedIndex - 1));
    Log::Info("AD: Load RV Normal: {0} : {1}", s.gRV_SelfMedIndex, EnumName(channel));
    // A reward still on its way from the last video keeps its action: only the next show replaces it.
    if (channel == ADChannel::Second)
        ADHelper_Second::Instance().LoadRV();
    else if (channel == ADChannel::Main)
        ADHelper_Main::Instance().LoadRV(adId);
    else
        OnRV_LoadFail(ADChannel::None, "unsupport channel");
}

void ADNormalMgr::LoadInter_Delay(float seconds) {
    // The checks in LoadInter run when the delay ends, so a delayed call that finds an ad loaded
    // or loading by then does nothing.
    ADMgr::DelayCall(seconds, [] { LoadInter(); });
}
void ADNormalMgr::LoadRV_Delay(float seconds) {
    ADMgr::DelayCall(seconds, [] { LoadRV(); });
}

bool ADNormalMgr::IsInter_Loading() {
    // The region picks the helper whose flag is read, while LoadInter picks by the entry's
    // channel. The list for a region must therefore name the network UsesSecond chooses, or a load
    // would go unseen here.
    return UsesSecond() ? ADHelper_Second::Instance().isInterLoading : ADHelper_Main::Instance().isInterLoading;
}

bool ADNormalMgr::IsRV_Loading() {
    return UsesSecond() ? ADHelper_Second::Instance().isRVLoading : ADHelper_Main::Instance().isRVLoading;
}

// The helper's flag first: the frame's expiry checks ask every frame, and most frames nothing is loaded.
bool ADNormalMgr::IsInter_Loaded() {
    const bool loaded =
        UsesSecond() ? ADHelper_Second::Instance().isInterLoaded : ADHelper_Main::Instance().isInterLoaded;
    // A loaded ad counts only while the player may still have ads, so a change in the rules hides
    // it without a reset.
    return loaded && ADU::IsMatchAdShowEnv_Inter_Load();
}

bool ADNormalMgr::IsRV_Loaded() {
    const bool loaded = UsesSecond() ? ADHelper_Second::Instance().isRVLoaded : ADHelper_Main::Instance().isRVLoaded;
    return loaded && ADU::IsMatchAdShowEnv_RV();
}

// Load reports

void ADNormalMgr::OnInter_LoadSuccess(ADChannel) {
    Log::Info("AD: Inter Normal On Load Success");
    // Ends the load for the time-out check and starts the expiry clock. The index stays on the
    // entry that served the ad until a close or a full reset.
    S().gInter_LastLoadOverTime = TimeU::Now();
    S().gInter_FailCount = 0;
    ObserverMgr::Notify("AD_Inter_LoadSuccess");
}

void ADNormalMgr::OnRV_LoadSuccess(ADChannel) {
    Log::Info("AD: RV Normal On Load Success");
    S().gRV_LastLoadOverTime = TimeU::Now();
    S().gRV_FailCount = 0;
    ObserverMgr::Notify("AD_RV_LoadSuccess");
}

void ADNormalMgr::OnInter_LoadFail(ADChannel, const std::string& errorMsg) {
    Data& s = S();
    Log::Info("AD: Inter Normal CB: Load Fail: {}", errorMsg);
    s.gInter_LastLoadOverTime = TimeU::Now();
    // While entries are left, the failure stays inside the slot: observers hear AD_Inter_LoadFail
    // once for a whole failed pass, not for each entry.
    if (s.gInter_SelfMedIndex < ADIDU::GetInter_SelfMedCount()) {
        ++s.gInter_SelfMedIndex;
        LoadInter();
        return;
    }
    Log::Info("AD: Inter Normal CB: Load Fail ALL!");
    s.gInter_SelfMedIndex = 0;
    ++s.gInter_FailCount;
    // With three entries, failures at index 1, 2 and 3 make one failed pass. The first such pass
    // is repeated after 5 s, the second after 30 s, and the third sets the count to 0 with no
    // retry, so the next request from elsewhere gets the full set of retries again. A success in
    // between also clears the count.
    if (s.gInter_FailCount == 1) {
        Log::Info("AD: Inter Normal Will Retry After 5 second");
        LoadInter_Delay(kFirstRetry);
    } else if (s.gInter_FailCount == 2) {
        LoadInter_Delay(kSecondRetry);
    } else {
        Log::Info("AD: Inter Normal Retry Finish,final Fail.");
        s.gInter_FailCount = 0;
    }
    ObserverMgr::Notify("AD_Inter_LoadFail");
}

void ADNormalMgr::OnRV_LoadFail(ADChannel, const std::string& errorMsg) {
    Data& s = S();
    Log::Info("AD: RV Normal On Load FailFail:{}", errorMsg);
    s.gRV_LastLoadOverTime = TimeU::Now();
    // The same steps as for interstitials; the rewarded index and fail count move independently of
    // theirs.
    if (s.gRV_SelfMedIndex < ADIDU::GetRV_SelfMedCount()) {
        ++s.gRV_SelfMedIndex;
        LoadRV();
        return;
    }
    Log::Info("AD: Normal RV CB: Load Fail ALL!");
    s.gRV_SelfMedIndex = 0;
    ++s.gRV_FailCount;
    if (s.gRV_FailCount == 1) {
        Log::Info("AD: Normal RV Will Retry After 5 second");
        LoadRV_Delay(kFirstRetry);
    } else if (s.gRV_FailCount == 2) {
        Log::Info("AD: Normal RV Will Retry After 30 second");
        LoadRV_Delay(kSecondRetry);
    } else {
        Log::Info("AD: Normal RV Retry Finish,final Fail.");
        s.gRV_FailCount = 0;
    }
    ObserverMgr::Notify("AD_RV_LoadFail");
}

// Shows

bool ADNormalMgr::ShowInter(const std::string& eventName, OwnedCallback<> closeAction) {
    // Showing has a stricter level rule than loading, so an ad can be ready and still be refused
    // here. In that case no load is asked for.
    if (!ADU::IsMatchAdShowEnv_Inter_Show()) return false;
    if (!IsInter_Loaded()) {
        LoadInter();
        return false;
    }
    // The events go out before the helper is asked, so they also cover a show it then refuses.
    // CountShow below counts accepted shows only.
    ADSlotU::SendShowEvents("Show_Inter_Normal", false, eventName);
    const bool second = UsesSecond();
    Log::Info("AD: Inter Normal Show: {}", second ? "Second" : "Main");
    if (!(second ? ADHelper_Second::Instance().ShowInter() : ADHelper_Main::Instance().ShowInter())) {
        // The adapter dropped an ad that could no longer be shown: a fresh one is asked for, as for none ready.
        LoadInter();
        return false;
    }
    // Stored only once the helper has accepted the show; after a refusal the caller gets false and
    // its action is not kept.
    S().gInter_OnCloseAction = std::move(closeAction);
    ADSlotU::CountShow(false, false);
    return true;
}

bool ADNormalMgr::ShowRV(const std::string& eventName, OwnedCallback<> rewardAction, OwnedCallback<> closeAction) {
    if (!ADU::IsMatchAdShowEnv_RV()) return false;
    if (!IsRV_Loaded()) {
        LoadRV();
        return false;
    }
    ADSlotU::SendShowEvents("Show_RV_Normal", true, eventName);
    const bool second = UsesSecond();
    Log::Info("AD: RV Normal Show: {}", second ? "Second" : "Main");
    if (!(second ? ADHelper_Second::Instance().ShowRV() : ADHelper_Main::Instance().ShowRV())) {
        LoadRV();
        return false;
    }
    // Both actions are replaced together, so a reward or close reported from now on belongs to
    // this video.
    S().gRV_OnRewardAction = std::move(rewardAction);
    S().gRV_OnCloseAction = std::move(closeAction);
    ADSlotU::CountShow(true, false);
    return true;
}

// Closes

void ADNormalMgr::OnInter_Close(ADChannel) {
    Log::Info("AD: Inter Normal On Close");
    GameMgr::isAppInBackgroundByADorIap() = false;
    // The action is taken out of the slot before it runs. If it shows another ad, the close action
    // stored by that show is not wiped afterwards.
    OwnedCallback<> action = std::move(S().gInter_OnCloseAction);
    S().gInter_OnCloseAction = {};
    action();
    // The next load starts again at the best-placed entry, whichever one served this ad.
    S().gInter_SelfMedIndex = 0;
    ObserverMgr::Notify("AD_Inter_Close");
    LoadInter_Delay(kReloadAfterClose);
    ADSlotU::GiveTimeBack(S().gInter_LastOpenTime, S().endlessTimeItemVec_InterOpen);
}

// Leaves gRV_OnRewardAction alone, so the reward and the close may be reported in either order.
void ADNormalMgr::OnRV_Close(ADChannel) {
    Log::Info("AD: RV Normal On Close");
    GameMgr::isAppInBackgroundByADorIap() = false;
    OwnedCallback<> action = std::move(S().gRV_OnCloseAction);
    S().gRV_OnCloseAction = {};
    action();
    S().gRV_SelfMedIndex = 0;
    ObserverMgr::Notify("AD_RV_Close");
    LoadRV_Delay(kReloadAfterClose);
    ADSlotU::GiveTimeBack(S().gRV_LastOpenTime, S().endlessTimeItemVec_VideoOpen);
}

// Revenue

void ADNormalMgr::OnBanner_Paid(ADChannel channel, const AdPaidValue& value) {
    // A banner's price goes to the paid event only; no last price is kept for this format.
    const double price = ADU::GetMainPriceDouble(value);
    Log::Info("AD: Banner Normal On Paid, {}:{}", EnumName(channel), ADSlotU::PriceText(price));
    ADEventU::PaidEvent(EventADFormat::BannerAd, ADEventU::PrecisionName(value.precision), price);
}

// Resets

void ADNormalMgr::ResetInter(bool resetSelfMed) {
    Log::Info("AD: Inter Normal Reset");
    // Both helpers are reset whatever the region, so an ad held by either one is dropped. Passing
    // false keeps the place in the waterfall for a failure report that follows.
    ADHelper_Main::Instance().ResetInter();
    ADHelper_Second::Instance().ResetInter();
    if (resetSelfMed) S().gInter_SelfMedIndex = 0;
}

void ADNormalMgr::ResetRV(bool resetSelfMed) {
    Log::Info("AD: Normal RV Reset");
    ADHelper_Main::Instance().ResetRV();
    ADHelper_Second::Instance().ResetRV();
    if (resetSelfMed) S().gRV_SelfMedIndex = 0;
}

// Banner

void ADNormalMgr::ShowBanner() {
    Data& s = S();
    Log::Info("AD: Load Banner Normal");
    if (!ADU::IsMatchAdShowEnv_Banner()) {
        // Logged once for the run, however often the banner is asked for.
        if (!s.hadPrintEnvCheckLog) Log::Info("AD: Load Banner Normal Fail: Not Fit Env");
        s.hadPrintEnvCheckLog = true;
        return;
    }
    s.gBanner_IsLogicShowing = true;
    // A banner already held is shown again without a new load. It still goes through
    // OnBanner_LoadSuccess, which sets the flags and tells the observers.
    if (s.gBanner_Main) {
        if (!s.gBanner_IsRealShowing) s.gBanner_Main.Show();
        OnBanner_LoadSuccess(ADChannel::Main);
        return;
    }
    if (s.gBanner_Second) {
        if (!s.gBanner_IsRealShowing) s.gBanner_Second.Show();
        OnBanner_LoadSuccess(ADChannel::Second);
        return;
    }
    if (s.gBanner_SelfMedIndex == 0) s.gBanner_SelfMedIndex = 1;
    // Lets OnBanner_LoadFail go on to the next entry; HideBanner closes it again.
    s.gBanner_SelfMedAdPollOpen = true;
    const ADChannel channel = ADIDU::GetBanner_ChannelType(s.gBanner_SelfMedIndex - 1);
    const std::string adId = ADIDU::GetBanner_Id(channel, ADIDU::GetBanner_ChannelIndex(s.gBanner_SelfMedIndex - 1));
    Log::Info("AD: Load Banner Normal: {0} : {1}", s.gBanner_SelfMedIndex, EnumName(channel));
    if (channel == ADChannel::Second)
        ADHelper_Second::Instance().ShowBanner(adId);
    else if (channel == ADChannel::Main)
        ADHelper_Main::Instance().ShowBanner(adId);
    else
        OnBanner_LoadFail(ADChannel::None, "unsupport channel");
}

void ADNormalMgr::OnBanner_LoadSuccess(ADChannel channel) {
    Data& s = S();
    Log::Info("AD: Banner Normal On Load Success");
    // A banner can finish loading after HideBanner was called. It is then neither taken into the
    // slot nor announced.
    if (!s.gBanner_IsLogicShowing) {
        Log::Info("AD: Banner Normal LogicShowing false, auto call HideBanner1");
        HideBanner();
        return;
    }
    // The rules are checked again because they can change while the banner loads.
    if (!ADU::IsMatchAdShowEnv_Banner()) {
        Log::Info("AD: Banner Normal LogicShowing false, auto call HideBanner2");
        HideBanner();
        return;
    }
    s.gBanner_IsRealShowing = true;
    s.gBanner_SelfMedIndex = 0;
    // The adapter's newly loaded view replaces whatever the slot held.
    AdBannerView offered;
    if (channel == ADChannel::Second)
        offered = ADHelper_Second::Instance().bannerAd;
    else if (channel == ADChannel::Main)
        offered = ADHelper_Main::Instance().bannerAd;
    AdBannerView& held = channel == ADChannel::Second ? s.gBanner_Second : s.gBanner_Main;
    // Nothing is swapped when the helper offers the view already held, or none. Otherwise the old
    // view is destroyed first, so the slot holds one banner at a time; offered is a copy and
    // outlives that, and DestroyBanner leaves the showing flag set above as it is.
    if (offered && !(offered == held)) {
        Log::Info("AD: Banner Ad Second Replace Main");
        DestroyBanner();
        held = offered;
        held.Show();
        if (channel == ADChannel::Second)
            ADHelper_Second::Instance().useBannerAsMain();
        else
            ADHelper_Main::Instance().useBannerAsMain();
    }
    ObserverMgr::Notify("AD_Banner_LoadSuccess");
    ObserverMgr::Notify_Bool("AD_Banner_LoadResult", true);
}

void ADNormalMgr::OnBanner_LoadFail(ADChannel, const std::string& errorMsg) {
    Data& s = S();
    Log::Info("AD: Banner Normal On Load Fail: {}", errorMsg);
    // With a banner on screen, a failed load does not walk the waterfall: the old one stays and
    // only the failure is announced.
    if (!s.gBanner_IsRealShowing) {
        if (s.gBanner_SelfMedIndex < ADIDU::GetBanner_SelfMedCount()) {
            // ShowBanner marks the banner as wanted again, so going on after a hide would undo the
            // hide. Unlike the full-screen formats, a banner gets no timed retry.
            if (s.gBanner_SelfMedAdPollOpen) {
                ++s.gBanner_SelfMedIndex;
                ShowBanner();
                return;
            }
            Log::Info("AD: Banner CB: Load Fail ! over by poll close");
        } else {
            Log::Info("AD: Banner Normal CB: Load Fail ALL!");
        }
    }
    s.gBanner_SelfMedIndex = 0;
    ObserverMgr::Notify("AD_Banner_LoadFail");
    ObserverMgr::Notify_Bool("AD_Banner_LoadResult", false);
}

// The views are hidden but kept, so the next ShowBanner can bring one back at once.
void ADNormalMgr::HideBanner() {
    Data& s = S();
    Log::Info("AD: Banner Hide");
    s.gBanner_IsRealShowing = false;
    s.gBanner_SelfMedAdPollOpen = false;
    s.gBanner_IsLogicShowing = false;
    s.gBanner_Main.Hide();
    s.gBanner_Second.Hide();
}

void ADNormalMgr::DestroyBanner() {
    Data& s = S();
    if (s.gBanner_Main) {
        s.gBanner_Main.Destroy();
        // Clearing the field makes a second call harmless. The showing flags are not touched here;
        // a caller that wants the banner gone clears them itself, as RemoveBanner_Iap does.
        s.gBanner_Main = {};
        OnBanner_Destroy();
    }
    if (s.gBanner_Second) {
        s.gBanner_Second.Destroy();
        s.gBanner_Second = {};
        OnBanner_Destroy();
    }
}

void ADNormalMgr::OnBanner_Destroy() { Log::Info("AD: Banner Normal On Destroy"); }

void ADNormalMgr::RemoveBanner_Iap() {
    Log::Info("AD: Banner Remove");
    // With the wanted flag down, a banner still loading is turned away by OnBanner_LoadSuccess.
    // Observers are told last, when no view is held any more.
    S().gBanner_IsLogicShowing = false;
    S().gBanner_IsRealShowing = false;
    DestroyBanner();
    ObserverMgr::Notify("Iap_PurchaseRemoveAds");
}

}  // namespace vr
