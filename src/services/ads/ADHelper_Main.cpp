#include "services/ads/ADHelper_Main.h"

#include "app/ActionMgr.h"
#include "app/GameMgr.h"
#include "backends/Backends.h"
#include "core/CoreState.h"
#include "core/StrU.h"
#include "engine/base/Log.h"
#include "services/OnlineServices.h"
#include "services/ads/ADMgr.h"
#include "services/ads/ADNormalMgr.h"

#include <utility>

namespace vr {
namespace {

// Load results and paid reports reach the slot a little after the SDK's answer.
constexpr float kResultDelay = 0.2f;

using Subscription = ADHelper_Main::Subscription;

// Hands a step to the main thread while the ad is still subscribed; `delay` 0 is the plain queue.
template <typename Step>
auto WhileSubscribed(std::shared_ptr<Subscription> events, float delay, Step step) {
    return [events = std::move(events), delay, step](auto&&... args) {
        if (!events->on.load()) return;
        auto run = [step, args...] { step(ADHelper_Main::Instance(), args...); };
        if (delay > 0)
            ActionMgr::AddMTAction(run, delay);
        else
            ActionMgr::AddMTAction(run);
    };
}

void BeforeFullScreenShow() {
    GameMgr::isAppInBackgroundByADorIap() = true;
    ADMgr::ShowBlackBg_Auto();
}

}  // namespace

ADHelper_Main& ADHelper_Main::Instance() { return CoreState::Current().Store<ADHelper_Main>(); }

AdNetwork* ADHelper_Main::Network() {
    Backends* services = OnlineServices::Get();
    return services ? &services->FirstAdNetwork() : nullptr;
}

void ADHelper_Main::Init(std::function<void()> initCallback) {
    if (isInitCalled) return;
    isInitCalled = true;
    initCallback_ = std::move(initCallback);
    isRVLoading = isRVLoaded = isInterLoading = isInterLoaded = false;
    AdNetwork* network = Network();
    if (!network) return;
    network->Init([](const std::string& states) {
        ActionMgr::AddMTAction([states] {
            ADHelper_Main& self = ADHelper_Main::Instance();
            self.isInitFinish = true;
            if (auto done = self.initCallback_) done();
            for (const std::string& entry : StrU::Split_Safe(states, ',')) {
                auto colon = entry.find(':');
                Log::Info("AD: Main Adapter: {0} is {1}", entry.substr(0, colon),
                          colon == std::string::npos ? std::string() : entry.substr(colon + 1));
            }
        });
    });
}

// Interstitials

void ADHelper_Main::LoadInter(const std::string& adId) {
    if (!isInitFinish || isInterLoading || isInterOpening || (isInterLoaded && !isInterUsed)) return;
    AdNetwork* network = Network();
    if (!network) return;
    ResetInter();
    isInterLoading = true;
    isInterLoaded = false;
    isInterUsed = false;
    interLoading_ = std::make_shared<Subscription>();
    interLoading_->on = true;
    auto events = std::make_shared<Subscription>();
    AdEvents e;
    e.opened = WhileSubscribed(events, 0, [](ADHelper_Main& self) { self.OnInter_Open(); });
    e.failedToOpen =
        WhileSubscribed(events, 0, [](ADHelper_Main& self, const std::string&) { self.OnInter_OpenFail(); });
    e.closed = WhileSubscribed(events, 0, [](ADHelper_Main& self) { self.OnInter_Close(); });
    e.paid =
        WhileSubscribed(events, kResultDelay, [](ADHelper_Main& self, const AdPaidValue& v) { self.OnInter_Paid(v); });
    auto loading = interLoading_;
    auto ticket = std::make_shared<std::atomic<uint64_t>>(0);
    e.loaded = [loading, events, ticket](bool loaded, const std::string& error) {
        if (!loading->on.load()) return;
        uint64_t id = ticket->load();
        ActionMgr::AddMTAction(
            [events, id, loaded, error] {
                ADHelper_Main& self = ADHelper_Main::Instance();
                self.interEvents_ = events;
                self.OnInter_LoadResult(id, loaded, error);
            },
            kResultDelay);
    };
    ticket->store(network->Load(AdFormat::Interstitial, adId, std::move(e)));
    ADNormalMgr::OnInter_LoadStart(ADChannel::Main);
}

void ADHelper_Main::OnInter_LoadResult(uint64_t ticket, bool loaded, const std::string& error) {
    // An ad that comes with an error is not kept.
    if (loaded && error.empty()) {
        interAd = ticket;
        isInterLoading = false;
        isInterLoaded = true;
        CBInter_Add();
        ADNormalMgr::OnInter_LoadSuccess(ADChannel::Main);
        return;
    }
    isInterLoading = false;
    isInterLoaded = false;
    ADNormalMgr::OnInter_LoadFail(ADChannel::Main, error);
}

void ADHelper_Main::CBInter_Add() {
    CBInter_Remove();
    if (interEvents_) interEvents_->on = true;
}

void ADHelper_Main::CBInter_Remove() {
    if (interEvents_) interEvents_->on = false;
}

bool ADHelper_Main::ShowInter() {
    if (!isInitFinish || !isInterLoaded) return false;
    AdNetwork* network = Network();
    if (interAd != 0 && network && network->CanShow(AdFormat::Interstitial, interAd)) {
        BeforeFullScreenShow();
        network->Show(AdFormat::Interstitial, interAd);
        isInterLoaded = false;
        isInterOpening = true;
        isInterUsed = true;
        return true;
    }
    Log::Info("AD: Main Inter Show Fail: null or status error");
    ResetInter();
    isInterLoaded = false;
    isInterUsed = true;
    return false;
}

void ADHelper_Main::ResetInter() {
    isInterLoading = false;
    isInterLoaded = false;
    // A load still out is dropped with the ad: its answer is not heard.
    if (interLoading_) interLoading_->on = false;
    if (interAd == 0) return;
    CBInter_Remove();
    if (AdNetwork* network = Network()) network->Destroy(AdFormat::Interstitial, interAd);
    interAd = 0;
}

void ADHelper_Main::OnInter_Open() {
    ActionMgr::AddMTAction([] { ADNormalMgr::OnInter_Open(ADChannel::Main); });
}

void ADHelper_Main::OnInter_OpenFail() { OnInter_Close(); }

void ADHelper_Main::OnInter_Close() {
    isInterOpening = false;
    ResetInter();
    ActionMgr::AddMTAction([] { ADNormalMgr::OnInter_Close(ADChannel::Main); });
}

void ADHelper_Main::OnInter_Paid(const AdPaidValue& value) { ADNormalMgr::OnInter_Paid(ADChannel::Main, value); }

// Rewarded ads

void ADHelper_Main::LoadRV(const std::string& adId) {
    if (!isInitFinish || isRVLoading || isRVOpening || (isRVLoaded && !isRVUsed)) return;
    AdNetwork* network = Network();
    if (!network) return;
    ResetRV();
    isRVLoading = true;
    isRVLoaded = false;
    isRVUsed = false;
    rvLoading_ = std::make_shared<Subscription>();
    rvLoading_->on = true;
    auto events = std::make_shared<Subscription>();
    AdEvents e;
    e.opened = WhileSubscribed(events, 0, [](ADHelper_Main& self) { self.OnRV_Open(); });
    e.failedToOpen = WhileSubscribed(events, 0, [](ADHelper_Main& self, const std::string&) { self.OnRV_OpenFail(); });
    e.closed = WhileSubscribed(events, 0, [](ADHelper_Main& self) { self.OnRV_Close(); });
    e.rewardEarned = WhileSubscribed(events, 0, [](ADHelper_Main& self) { self.OnRV_Reward(); });
    e.paid =
        WhileSubscribed(events, kResultDelay, [](ADHelper_Main& self, const AdPaidValue& v) { self.OnRV_Paid(v); });
    auto loading = rvLoading_;
    auto ticket = std::make_shared<std::atomic<uint64_t>>(0);
    e.loaded = [loading, events, ticket](bool loaded, const std::string& error) {
        if (!loading->on.load()) return;
        uint64_t id = ticket->load();
        ActionMgr::AddMTAction(
            [events, id, loaded, error] {
                ADHelper_Main& self = ADHelper_Main::Instance();
                self.rvEvents_ = events;
                self.OnRV_LoadResult(id, loaded, error);
            },
            kResultDelay);
    };
    ticket->store(network->Load(AdFormat::Rewarded, adId, std::move(e)));
    ADNormalMgr::OnRV_LoadStart(ADChannel::Main);
}

void ADHelper_Main::OnRV_LoadResult(uint64_t ticket, bool loaded, const std::string& error) {
    if (loaded && error.empty()) {
        rvAd = ticket;
        isRVLoading = false;
        isRVLoaded = true;
        CBRV_Add();
        ADNormalMgr::OnRV_LoadSuccess(ADChannel::Main);
        return;
    }
    isRVLoading = false;
    isRVLoaded = false;
    ADNormalMgr::OnRV_LoadFail(ADChannel::Main, error);
}

void ADHelper_Main::CBRV_Add() {
    CBRV_Remove();
    if (rvEvents_) rvEvents_->on = true;
}

void ADHelper_Main::CBRV_Remove() {
    if (rvEvents_) rvEvents_->on = false;
}

bool ADHelper_Main::ShowRV() {
    if (!isInitFinish || !isRVLoaded) return false;
    AdNetwork* network = Network();
    if (rvAd != 0 && network && network->CanShow(AdFormat::Rewarded, rvAd)) {
        BeforeFullScreenShow();
        isRVNeedReward = false;
        network->Show(AdFormat::Rewarded, rvAd);
        isRVLoaded = false;
        isRVOpening = true;
        isRVUsed = true;
        return true;
    }
    Log::Info("AD: Main RV Show: Fail");
    ResetRV();
    isRVLoaded = false;
    isRVUsed = true;
    return false;
}

void ADHelper_Main::ResetRV() {
    isRVLoading = false;
    isRVLoaded = false;
    if (rvLoading_) rvLoading_->on = false;
    if (rvAd == 0) return;
    CBRV_Remove();
    if (AdNetwork* network = Network()) network->Destroy(AdFormat::Rewarded, rvAd);
    rvAd = 0;
}

void ADHelper_Main::OnRV_Open() {
    ActionMgr::AddMTAction([] { ADNormalMgr::OnRV_Open(ADChannel::Main); });
}

// The reward earned while the video is still open is passed on at its close, so the slot hears the close first.
void ADHelper_Main::OnRV_Reward() {
    isRVNeedReward = true;
    if (isRVOpening) return;
    isRVNeedReward = false;
    ActionMgr::AddMTAction([] { ADNormalMgr::OnRV_Reward(ADChannel::Main); });
}

void ADHelper_Main::OnRV_OpenFail() {
    isRVOpening = false;
    ResetRV();
    ActionMgr::AddMTAction([] { ADNormalMgr::OnRV_Close(ADChannel::Main); });
}

void ADHelper_Main::OnRV_Close() {
    OnRV_OpenFail();
    if (!isRVNeedReward) return;
    isRVNeedReward = false;
    ActionMgr::AddMTAction([] { ADNormalMgr::OnRV_Reward(ADChannel::Main); });
}

void ADHelper_Main::OnRV_Paid(const AdPaidValue& value) { ADNormalMgr::OnRV_Paid(ADChannel::Main, value); }

// Banner

void ADHelper_Main::ShowBanner(const std::string& adId) {
    if (!isInitFinish) return;
    AdNetwork* network = Network();
    if (!network) return;
    if (!bannerAd || bannerLoadFailed) {
        // A view whose load failed is loaded again, so that a banner comes once the network has one.
        if (bannerAd) bannerAd.Destroy();
        LoadBannerView(*network, adId);
        return;
    }
    if (!ADNormalMgr::State().gBanner_IsRealShowing) bannerAd.Show();
    if (bannerEverLoadSuccess) OnBanner_LoadSuccess();
}

void ADHelper_Main::LoadBannerView(AdNetwork& network, const std::string& adId) {
    bannerLoadFailed = false;
    AdEvents e;
    e.loaded = [](bool loaded, const std::string& error) {
        if (loaded) {
            ActionMgr::AddMTAction([] { ADHelper_Main::Instance().OnBanner_LoadSuccess(); });
            return;
        }
        ActionMgr::AddMTAction([error] { ADHelper_Main::Instance().OnBanner_LoadFail(error); });
    };
    e.paid = [](const AdPaidValue& v) { ActionMgr::AddMTAction([v] { ADHelper_Main::Instance().OnBanner_Paid(v); }); };
    bannerAd = {&network, network.Load(AdFormat::Banner, adId, std::move(e))};
}

void ADHelper_Main::OnBanner_LoadSuccess() {
    bannerEverLoadSuccess = true;
    ActionMgr::AddMTAction([] { ADNormalMgr::OnBanner_LoadSuccess(ADChannel::Main); });
}

void ADHelper_Main::OnBanner_LoadFail(const std::string& error) {
    bannerLoadFailed = true;
    ADNormalMgr::OnBanner_LoadFail(ADChannel::Main, error);
}

void ADHelper_Main::OnBanner_Paid(const AdPaidValue& value) { ADNormalMgr::OnBanner_Paid(ADChannel::Main, value); }

}  // namespace vr
