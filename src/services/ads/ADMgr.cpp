/*
 * Brings up consent and the ad networks, then routes each load and show to the normal slot, the
 * native slot or both, around one shared record of init status, init start time and interstitial
 * points. The waterfalls must be read before InitSDK, since the networks they name decide whose
 * success ends start-up. Until the status is Finish, the manager's loads, banner shows and
 * per-frame slot updates do nothing. With native ads switched on, a full-screen show goes through
 * Choose; otherwise it goes straight to the normal slot. From Awake to OnDestroy the manager also
 * lends its panel and banner strip to the local networks.
 */
#include "services/ads/ADMgr.h"

#include "app/ActionMgr.h"
#include "app/DeviceU.h"
#include "app/player/PlayerData.h"
#include "app/save/PrefsU.h"
#include "app/save/SaveState.h"
#include "app/text/TextU.h"
#include "backends/Backends.h"
#include "core/CoreState.h"
#include "core/DelayCallU.h"
#include "core/ScreenU.h"
#include "core/TimeU.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "services/EventMgr.h"
#include "services/OnlineServices.h"
#include "services/ads/ADData.h"
#include "services/ads/ADEventU.h"
#include "services/ads/ADHelper_Main.h"
#include "services/ads/ADHelper_Second.h"
#include "services/ads/ADIDU.h"
#include "services/ads/ADNativeMgr.h"
#include "services/ads/ADNormalMgr.h"
#include "services/ads/ADSlotU.h"
#include "services/ads/ADU.h"
#include "services/ads/LocalAdPanel.h"

#include <algorithm>
#include <cmath>

namespace vr {

VR_REGISTER_COMPONENT(ADMgr)

namespace {

// Seconds from the end of start-up to the first four loads; the banner is looked at half a second
// after them.
constexpr float kFirstLoadDelay = 0.5f;
constexpr float kFirstBannerDelay = 1.0f;
constexpr float kBlackBgTime = 0.1f;
// While today's native shows are below this and a native ad is ready, it is shown without
// comparing prices.
constexpr int kFreeNativeShowsADay = 2;
// After this many lost price comparisons with no win between them, a slot gets a show whatever its
// price.
constexpr int kCompareLossesToWin = 10;
// Level 7 itself still counts as too early; 8 is the first level past this reason.
constexpr int kInterShowFromLevel = 7;
// A normal price closer to zero than this counts as no price; being floating point, it is not
// tested for exact equality.
constexpr double kNoPrice = 1e-11;
constexpr const char* kBannerText = "2091007";  // the local banner's label

ADMgr::Data& S() { return ADMgr::State(); }

// No player is known before the save opens and after it closes: then nothing is shown either.
bool AdFree() { return !SaveState::HasCurrent() || PlayerData::Instance().IsRemoveAdBySomeWay(); }

bool Contains(const std::vector<ADChannel>& list, ADChannel channel) {
    return std::find(list.begin(), list.end(), channel) != list.end();
}

// Which slot shows a full-screen ad of one format: the prices and today's counts of both decide.
struct Choice {
    // Choose's callers fill these by position: native comes before normal in the flags and counts,
    // but normal before native in the prices and losses. A swap would still compile.
    bool nativeReady, normalReady;
    int nativeShowsToday, normalShowsToday;
    double normalPrice, nativePrice;
    // References into ADData: Choose takes the struct by value, yet its changes to the two loss
    // counts stay in the player's data.
    int32_t& normalLosses;
    int32_t& nativeLosses;
};

enum class AdSlot { Normal, Native, None };

// The rules run in order and the first that fits wins: a slot ready alone, native's daily
// allowance, normal's first show of the day, a missing normal price, a long losing run, and last
// the higher price. The loss counts change here, before the ad is shown, so they move even if the
// chosen slot then fails to show.
AdSlot Choose(Choice c) {
    if (c.nativeReady && !c.normalReady) return AdSlot::Native;
    if (c.normalReady && !c.nativeReady) return AdSlot::Normal;
    if (c.nativeReady && c.nativeShowsToday < kFreeNativeShowsADay) return AdSlot::Native;
    if (c.normalReady && c.normalShowsToday == 0) return AdSlot::Normal;
    if (std::abs(c.normalPrice) < kNoPrice) return AdSlot::Normal;
    // Keeps the cheaper slot in use. With both ready, the daily rules used up, normal at 0.01 and
    // native at 0.02, native wins ten times and normalLosses reaches 10; the eleventh call picks
    // normal and starts again from 0.
    if (c.normalLosses >= kCompareLossesToWin) {
        c.normalLosses = 0;
        return AdSlot::Normal;
    }
    if (c.nativeLosses >= kCompareLossesToWin) {
        c.nativeLosses = 0;
        return AdSlot::Native;
    }
    // A slot ready alone was returned at the top, so here either both are ready or neither is, and
    // None means neither.
    if (!c.nativeReady || !c.normalReady) return AdSlot::None;
    // Equal prices go to native, as only a strictly higher normal price wins.
    if (c.normalPrice > c.nativePrice) {
        ++c.nativeLosses;
        c.normalLosses = 0;
        return AdSlot::Normal;
    }
    ++c.normalLosses;
    c.nativeLosses = 0;
    return AdSlot::Native;
}

// The consent's answer for the networks: personalised ads only where the player agreed to the first purpose, or
// where no form was asked at all.
bool Personalised(const Consent::FormResult& result) {
    // A purpose string of "1011" gives true and "0111" gives false, since only its first character
    // is read; an empty string gives true if ads may be requested.
    if (!result.canRequestAds) return false;
    return result.purposeConsents.empty() || result.purposeConsents.front() == '1';
}

void OnConsentForm(const Consent::FormResult& result) {
    // An empty answer is not written, so it cannot wipe out purposes stored by an earlier run.
    if (!result.purposeConsents.empty()) {
        PrefsU::SetString(ADEventU::kPurposeConsentsKey, result.purposeConsents);
        PrefsU::Save();
    }
    ADEventU::CheckConsentSendToAnalytics();
    // After a form error the networks are told nothing and keep the consent setting they had; the
    // analytics check above has still run.
    if (!result.error.empty()) {
        Log::Info("AD: Consent Fail 2:{}", result.error);
        return;
    }
    Log::Info("Update ShowConsentFormIfRequired callback:{0}", result.canRequestAds);
    Backends* services = OnlineServices::Get();
    if (!services) return;
    const bool personalised = Personalised(result);
    services->FirstAdNetwork().SetConsent(personalised);
    services->SecondAdNetwork().SetConsent(personalised);
    services->NativeAdNetwork().SetConsent(personalised);
}

}  // namespace

ADMgr::Data& ADMgr::State() { return CoreState::Current().Store<Data>(); }

void ADMgr::Awake() {
    MonoSingleton<ADMgr>::Awake();
    SetPresenters(true);
}

// The presenters are taken away before the base class tears the manager down, so the networks stop
// calling a manager that is going.
void ADMgr::OnDestroy() {
    SetPresenters(false);
    MonoSingleton<ADMgr>::OnDestroy();
}

// The local networks have no screen of their own: the manager shows their ads and banner for them.
void ADMgr::SetPresenters(bool on) {
    Backends* services = OnlineServices::Get();
    if (!services) return;
    // The networks belong to the services, not to this manager, so the callback holds a Ref and
    // looks the manager up at each call instead of keeping a bare pointer.
    Ref<ADMgr> self(this);
    LocalAdNetwork::Presenter presenter;
    // When off, the presenter stays empty, and handing that to the three networks removes the
    // earlier one.
    if (on)
        presenter = [self](LocalAdNetwork& network, AdFormat format, bool showing) {
            if (ADMgr* manager = self.Get()) manager->Present(network, format, showing);
        };
    for (LocalAdNetwork* network :
         {&services->FirstAdNetwork(), &services->SecondAdNetwork(), &services->NativeAdNetwork()})
        network->SetPresenter(presenter);
}

void ADMgr::Present(LocalAdNetwork& network, AdFormat format, bool showing) {
    // The banner strip follows the flag both ways. For full-screen formats only showing is acted
    // on, and the panel is not closed from here.
    if (format == AdFormat::Banner) {
        Node* strip = banner.Get();
        if (!strip) return;
        if (Label* label = strip->Find("Label") ? strip->Find("Label")->Get<Label>() : nullptr)
            label->SetText(TextU::GetText(kBannerText));
        strip->SetActive(showing);
        return;
    }
    Backends* services = OnlineServices::Get();
    // The native network is recognised by its address, because the format alone does not tell its
    // ads from the other networks'.
    const bool native = services && &network == &services->NativeAdNetwork();
    if (LocalAdPanel* panel = adPanel.Get(); panel && showing) panel->Open(network, format, native);
}

void ADMgr::Update(float) {
    if (S().adInitStatus != InitStatus::Finish) return;
    ADNormalMgr::Update();
    ADNativeMgr::Update();
}

// Before the manager exists or after it has gone there is no node to bind to, so the action goes
// to the main-thread queue with the same delay.
void ADMgr::DelayCall(float seconds, std::function<void()> action) {
    if (ADMgr* manager = Instance())
        DelayCallU::DelayCallAcrossScenes(&manager->GetNode(), seconds, std::move(action));
    else
        ActionMgr::AddMTAction(std::move(action), seconds);
}

// Start-up

void ADMgr::InitConsent() {
    Data& s = S();
    if (s.hadInitConsent) return;
    // Set before anything is asked, so a later call does not ask again, however the first one
    // ended.
    s.hadInitConsent = true;
    Log::Info("AD: ConsentInit");
    Backends* services = OnlineServices::Get();
    if (!services) return;
    // Both answers come on the consent service's thread and are handed to the main thread.
    services->GetConsent().RequestInfo([](const Consent::Info&, const std::string& error) {
        ActionMgr::AddMTAction([error] {
            // An error here ends the consent step: no form is shown and the networks' consent is
            // left as it was.
            if (!error.empty()) {
                Log::Info("AD: Consent Fail 1:{}", error);
                return;
            }
            // This runs later than the request, so the services are looked up again; they may have
            // closed meanwhile.
            Backends* again = OnlineServices::Get();
            if (!again) return;
            again->GetConsent().ShowFormIfRequired(
                [](const Consent::FormResult& result) { ActionMgr::AddMTAction([result] { OnConsentForm(result); }); });
        });
    });
}

void ADMgr::InitSDK() {
    Data& s = S();
    if (s.adInitStatus != InitStatus::None) return;
    // Set before the device check, so a device that may not show ads stays at Called for good:
    // InitSDK does not run again and the gates on Finish stay shut.
    s.adInitStatus = InitStatus::Called;
    s.adInitBegintime = TimeU::Now();
    if (!DeviceU::IsCanShowAdDevice()) {
        Log::Info("AD: device tolow, skip ad init");
        return;
    }
    HideBlackBg();
    const auto& channels = ADIDU::Config().supportChannelList;
    // When the waterfalls name the main network, its success alone finishes start-up; the second
    // network is started beside it and merely logs. Waiting on one network keeps OnInitFinish from
    // running twice.
    if (Contains(channels, ADChannel::Main)) {
        Log::Info("AD: SDK Init Main: US");
        ADHelper_Main::Instance().Init([] {
            Log::Info("AD: Main SDK Init Success");
            OnInitFinish();
        });
        if (Contains(channels, ADChannel::Second))
            ADHelper_Second::Instance().Init([] { Log::Info("AD: Second SDK Init Success"); });
        return;
    }
    Log::Info("AD: SDK Init Second: RU");
    // Reached whenever the main network is not named, even if the list is empty, so one network is
    // started in either case.
    ADHelper_Second::Instance().Init([] {
        Log::Info("AD: Second SDK Init Success");
        OnInitFinish();
    });
}

void ADMgr::OnInitFinish() {
    // The status comes first, since Update and ShowBanner do nothing until it reads Finish.
    S().adInitStatus = InitStatus::Finish;
    DelayCall(kFirstLoadDelay, [] { ADNormalMgr::LoadInter(); });
    DelayCall(kFirstLoadDelay, [] { ADNativeMgr::LoadInter(); });
    DelayCall(kFirstLoadDelay, [] { ADNormalMgr::LoadRV(); });
    DelayCall(kFirstLoadDelay, [] { ADNativeMgr::LoadRV(); });
    ScreenU::ResetPadScale();
    DelayCall(kFirstBannerDelay, [] { OnInitFinish_(); });
}

// Shows the banner only if the normal slot already has it marked as wanted; start-up does not
// bring one up by itself.
void ADMgr::OnInitFinish_() {
    if (IsBannerLogicShowing()) ShowBanner();
}

bool ADMgr::IsInitFinish() { return S().adInitStatus == InitStatus::Finish; }

// True for the first 300,000 ms after InitSDK, that is five minutes, unless start-up finishes
// sooner; a network still silent after that no longer counts as starting.
bool ADMgr::isInitNotFinishAndIn5Minute() {
    return S().adInitStatus != InitStatus::Finish && TimeU::Now() - S().adInitBegintime < kInitWindowMs;
}

// Loads

void ADMgr::LoadITRV() {
    if (!IsInitFinish()) return;
    ADNormalMgr::LoadInter();
    ADNativeMgr::LoadInter();
    ADNormalMgr::LoadRV();
    ADNativeMgr::LoadRV();
}

void ADMgr::LoadInter() {
    if (!IsInitFinish()) return;
    ADNormalMgr::LoadInter();
    ADNativeMgr::LoadInter();
}

void ADMgr::LoadRV() {
    if (!IsInitFinish()) return;
    ADNormalMgr::LoadRV();
    ADNativeMgr::LoadRV();
}

bool ADMgr::IsRV_Loaded() { return ADNormalMgr::IsRV_Loaded() || ADNativeMgr::IsRV_Loaded(); }
bool ADMgr::IsInter_Loaded() { return ADNormalMgr::IsInter_Loaded() || ADNativeMgr::IsInter_Loaded(); }
bool ADMgr::isInter_Loading_Any() { return ADNormalMgr::IsInter_Loading() || ADNativeMgr::IsInter_Loading(); }
bool ADMgr::isRV_Loading_Any() { return ADNormalMgr::IsRV_Loading() || ADNativeMgr::IsRV_Loading(); }

// Shows

bool ADMgr::ShowRV(const std::string& eventName, OwnedCallback<> onReward, OwnedCallback<> onClose) {
    // With the native switch off nothing is compared, and the counts of lost comparisons stay as
    // they are.
    if (!ADU::IsNativeOpen()) return ADNormalMgr::ShowRV(eventName, std::move(onReward), std::move(onClose));
    ADData& data = ADData::Instance();
    Log::Info("AD: RV Price: Main :{0}  Native:{1}", ADSlotU::PriceText(ADNormalMgr::State().gRV_LastPrice),
              ADSlotU::PriceText(ADNativeMgr::State().gRV_LastPrice));
    AdSlot slot =
        Choose({ADNativeMgr::IsRV_Loaded(), ADNormalMgr::IsRV_Loaded(), data.todayRV_NativeShowCount,
                data.todayRV_NormalShowCount, ADNormalMgr::State().gRV_LastPrice, ADNativeMgr::State().gRV_LastPrice,
                data.todayRV_NormalCompareFailCount, data.todayRV_NativeCompareFailCount});
    // Neither slot receives the callbacks, so the caller must act on the false result itself.
    if (slot == AdSlot::None) {
        Log::Info("No rv available to show！");
        return false;
    }
    if (slot == AdSlot::Native) return ADNativeMgr::ShowRV(eventName, std::move(onReward), std::move(onClose));
    return ADNormalMgr::ShowRV(eventName, std::move(onReward), std::move(onClose));
}

// Whatever the outcome, each call reports one try and then either a success or a single reason,
// the first that fits in the order below.
bool ADMgr::ShowInter_Force(const std::string& eventName, OwnedCallback<> onClose) {
    bool shown;
    if (!ADU::IsNativeOpen()) {
        shown = ADNormalMgr::ShowInter(eventName, std::move(onClose));
    } else {
        ADData& data = ADData::Instance();
        Log::Info("AD: Inter Price: Main :{0}  Native:{1}", ADSlotU::PriceText(ADNormalMgr::State().gInter_LastPrice),
                  ADSlotU::PriceText(ADNativeMgr::State().gInter_LastPrice));
        AdSlot slot = Choose({ADNativeMgr::IsInter_Loaded(), ADNormalMgr::IsInter_Loaded(),
                              data.todayInter_NativeShowCount, data.todayInter_NormalShowCount,
                              ADNormalMgr::State().gInter_LastPrice, ADNativeMgr::State().gInter_LastPrice,
                              data.todayInter_NormalCompareFailCount, data.todayInter_NativeCompareFailCount});
        if (slot == AdSlot::None) Log::Info("No inter available to show！");
        shown = slot == AdSlot::Native   ? ADNativeMgr::ShowInter(eventName, std::move(onClose))
                : slot == AdSlot::Normal ? ADNormalMgr::ShowInter(eventName, std::move(onClose))
                                         : false;
    }
    EventMgr::FibEvent("ADInter_ShowFail4", "total", "TotalTryShow");
    if (shown) {
        EventMgr::FibEvent("ADInter_ShowFail4", "total", "Success");
    } else if (IsInter_Loaded()) {
        EventMgr::FibEvent("ADInter_ShowFail4", "k1", "AlreadyLoadedAd");
    } else if (isInitNotFinishAndIn5Minute()) {
        // Tested after the start-up window, so on a device that may not show ads the first five
        // minutes are reported as unfinished start-up.
        EventMgr::FibEvent("ADInter_ShowFail4", "k1", "SDKInitNotFinish");
    } else if (!DeviceU::IsCanShowAdDevice() || !DeviceU::IsCanShowInterAdDevice()) {
        EventMgr::FibEvent("ADInter_ShowFail4", "k1", "DeviceBlockAd");
    } else if (!SaveState::HasCurrent() || PlayerData::Instance().MaxUnlockLevelId() <= kInterShowFromLevel) {
        EventMgr::FibEvent("ADInter_ShowFail4", "k1", "NotReachInterOpenLevel");
    } else {
        EventMgr::FibEvent("ADInter_ShowFail4", "total", DeviceU::IsNetworkAvailable() ? "NoFill" : "NoNet");
    }
    return shown;
}

bool ADMgr::ShowInter_CheckRemove(const std::string& eventName, OwnedCallback<> onClose) {
    // Turned away here, a call never reaches ShowInter_Force and so is not counted as a try in its
    // events.
    if (AdFree()) return false;
    if (!DeviceU::IsCanShowAdDevice() || !DeviceU::IsCanShowInterAdDevice()) return false;
    return ShowInter_Force(eventName, std::move(onClose));
}

void ADMgr::AddInter_Exp(int points) {
    // Points are gathered under the looser load condition, while IsNeedShowInter_ByExp asks for
    // the show condition.
    if (AdFree() || !ADU::IsMatchAdShowEnv_Inter_Load()) return;
    S().exp_Inter += points;
}

bool ADMgr::IsNeedShowInter_ByExp() {
    return !AdFree() && ADU::IsMatchAdShowEnv_Inter_Show() && S().exp_Inter >= kInterExpNeeded;
}

bool ADMgr::ShowInter_Exp(const std::string& eventName, OwnedCallback<> onClose) {
    if (!IsNeedShowInter_ByExp()) return false;
    if (ShowInter_CheckRemove(eventName, std::move(onClose))) {
        // All points go, including any surplus: 60 and then 50 make 110, and after the show the
        // count is 0, not 10. A failed show keeps them, so the interstitial stays due for the next
        // call.
        S().exp_Inter = 0;
        return true;
    }
    LoadInter();
    return false;
}

// Banner

void ADMgr::ShowBanner() {
    // A call before start-up ends is dropped, not remembered. Hiding and removing have no such
    // gate.
    if (IsInitFinish()) ADNormalMgr::ShowBanner();
}

void ADMgr::HideBanner() { ADNormalMgr::HideBanner(); }
void ADMgr::RemoveBanner() { ADNormalMgr::RemoveBanner_Iap(); }
bool ADMgr::IsBannerLogicShowing() { return ADNormalMgr::State().gBanner_IsLogicShowing; }
bool ADMgr::IsBannerRealyShowing() { return ADNormalMgr::State().gBanner_IsRealShowing; }

// The black cover

void ADMgr::ShowBlackBg_Auto() {
    ADMgr* manager = Instance();
    Node* cover = manager ? manager->blackBg.Get() : nullptr;
    if (!cover) return;
    cover->SetActive(true);
    DelayCall(kBlackBgTime, [] { HideBlackBg(); });
}

void ADMgr::HideBlackBg() {
    // Looked up afresh because this also runs as a delayed call, by which time the manager or its
    // cover may be gone.
    ADMgr* manager = Instance();
    if (Node* cover = manager ? manager->blackBg.Get() : nullptr) cover->SetActive(false);
}

// The side columns of the main screen are sized once the ad manager stands.
VR_ANSWER(ScreenU::adsReady, [] { return ADMgr::Instance() != nullptr; })

}  // namespace vr
