#include "services/ads/ADHelper_Second.h"

#include "app/ActionMgr.h"
#include "app/GameMgr.h"
#include "backends/Backends.h"
#include "core/CoreState.h"
#include "engine/base/Log.h"
#include "services/OnlineServices.h"
#include "services/ads/ADIDU.h"
#include "services/ads/ADMgr.h"
#include "services/ads/ADNormalMgr.h"

#include <utility>

namespace vr {
namespace {

// A failed load tries the next unit a moment later.
constexpr float kNextUnitDelay = 0.1f;
// The rewarded ad is shown a moment after the cover goes up.
constexpr float kShowDelay = 0.02f;

using Subscription = ADHelper_Main::Subscription;

// Hands a step to the main thread while the ad is still subscribed.
template <typename Step>
auto WhileSubscribed(std::shared_ptr<Subscription> events, Step step) {
    return [events = std::move(events), step](auto&&... args) {
        if (!events->on.load()) return;
        ActionMgr::AddMTAction([step, args...] { step(ADHelper_Second::Instance(), args...); });
    };
}

void BeforeFullScreenShow() {
    GameMgr::isAppInBackgroundByADorIap() = true;
    ADMgr::ShowBlackBg_Auto();
}

std::string NextId(const std::vector<std::string>& list, int& index) {
    ++index;
    if (index >= static_cast<int>(list.size())) return {};
    return list[static_cast<size_t>(index)];
}

std::shared_ptr<Subscription> Subscribed() {
    auto s = std::make_shared<Subscription>();
    s->on = true;
    return s;
}

void Unsubscribe(std::shared_ptr<Subscription>& s) {
    if (s) s->on = false;
    s.reset();
}

}  // namespace

ADHelper_Second& ADHelper_Second::Instance() { return CoreState::Current().Store<ADHelper_Second>(); }

AdNetwork* ADHelper_Second::Network() {
    Backends* services = OnlineServices::Get();
    return services ? &services->SecondAdNetwork() : nullptr;
}

void ADHelper_Second::Init(const std::function<void()>& initCallback) {
    if (isInitCalled) return;
    isInitCalled = true;
    isInitFinish = true;
    if (initCallback) initCallback();
}

std::string ADHelper_Second::GetInterId() { return NextId(ADID::Second_InterIDList(), interIdIndex); }
std::string ADHelper_Second::GetRVId() { return NextId(ADID::Second_RVIDList(), rvIdIndex); }

// Interstitials

void ADHelper_Second::LoadInter() {
    if (!isInitFinish || isInterLoading || isInterOpening || (isInterLoaded && !isInterUsed)) return;
    ResetInter();
    isInterLoading = true;
    isInterLoaded = false;
    isInterUsed = false;
    const std::string id = GetInterId();
    AdNetwork* network = Network();
    if (id.empty() || !network) {
        // The list is used up: the chain of failed loads ends, and the format takes new loads again.
        interIdIndex = -1;
        isInterLoading = false;
        return;
    }
    interLoader_ = Subscribed();
    auto loader = interLoader_;
    auto ticket = std::make_shared<std::atomic<uint64_t>>(0);
    AdEvents e;
    e.loaded = [loader, ticket](bool loaded, const std::string& error) {
        if (!loader->on.load()) return;
        uint64_t id = ticket->load();
        ActionMgr::AddMTAction([loaded, error, id] {
            ADHelper_Second& self = ADHelper_Second::Instance();
            if (loaded)
                self.OnInter_LoadSuccess(id);
            else
                self.OnInter_LoadFail(error);
        });
    };
    interEvents_ = std::make_shared<Subscription>();
    e.opened = WhileSubscribed(interEvents_, [](ADHelper_Second&) { ADNormalMgr::OnInter_Open(ADChannel::Second); });
    e.failedToOpen =
        WhileSubscribed(interEvents_, [](ADHelper_Second& self, const std::string&) { self.OnInter_Close(); });
    e.closed = WhileSubscribed(interEvents_, [](ADHelper_Second& self) { self.OnInter_Close(); });
    interAd_Loader = network->Load(AdFormat::Interstitial, id, std::move(e));
    ticket->store(interAd_Loader);
    ADNormalMgr::OnInter_LoadStart(ADChannel::Second);
}

void ADHelper_Second::OnInter_LoadSuccess(uint64_t ticket) {
    isInterLoading = false;
    isInterLoaded = true;
    interIdIndex = -1;
    interAd = ticket;
    if (interEvents_) interEvents_->on = true;
    ADNormalMgr::OnInter_LoadSuccess(ADChannel::Second);
}

void ADHelper_Second::OnInter_LoadFail(const std::string& error) {
    Unsubscribe(interLoader_);
    interAd_Loader = 0;
    isInterLoading = false;
    isInterLoaded = false;
    ADNormalMgr::OnInter_LoadFail(ADChannel::Second, error);
    ADMgr::DelayCall(kNextUnitDelay, [] { ADHelper_Second::Instance().LoadInter(); });
}

bool ADHelper_Second::ShowInter() {
    if (!isInitFinish) return false;
    if (!isInterLoaded) {
        LoadInter();
        return false;
    }
    AdNetwork* network = Network();
    if (interAd != 0 && network && network->Show(AdFormat::Interstitial, interAd)) {
        BeforeFullScreenShow();
        isInterLoaded = false;
        isInterOpening = true;
        isInterUsed = true;
        return true;
    }
    Log::Info("AD: Second Inter Show: Fail");
    ResetInter();
    isInterLoaded = false;
    isInterUsed = true;
    return false;
}

void ADHelper_Second::OnInter_Close() {
    isInterOpening = false;
    ResetInter();
    ADNormalMgr::OnInter_Close(ADChannel::Second);
}

void ADHelper_Second::ResetInter() {
    isInterLoading = false;
    isInterLoaded = false;
    AdNetwork* network = Network();
    if (interAd_Loader != 0) {
        Unsubscribe(interLoader_);
        if (network && interAd == 0) network->Destroy(AdFormat::Interstitial, interAd_Loader);
        interAd_Loader = 0;
    }
    if (interAd != 0) {
        Unsubscribe(interEvents_);
        if (network) network->Destroy(AdFormat::Interstitial, interAd);
        interAd = 0;
    }
}

// Rewarded ads

void ADHelper_Second::LoadRV() {
    if (!isInitFinish || isRVLoading || isRVOpening || (isRVLoaded && !isRVUsed)) return;
    ResetRV();
    isRVLoading = true;
    isRVLoaded = false;
    isRVUsed = false;
    const std::string id = GetRVId();
    AdNetwork* network = Network();
    if (id.empty() || !network) {
        rvIdIndex = -1;
        isRVLoading = false;
        return;
    }
    rvLoader_ = Subscribed();
    auto loader = rvLoader_;
    auto ticket = std::make_shared<std::atomic<uint64_t>>(0);
    AdEvents e;
    e.loaded = [loader, ticket](bool loaded, const std::string& error) {
        if (!loader->on.load()) return;
        uint64_t id = ticket->load();
        ActionMgr::AddMTAction([loaded, error, id] {
            ADHelper_Second& self = ADHelper_Second::Instance();
            if (loaded)
                self.OnRV_LoadSuccess(id);
            else
                self.OnRV_LoadFail(error);
        });
    };
    rvEvents_ = std::make_shared<Subscription>();
    e.opened = WhileSubscribed(rvEvents_, [](ADHelper_Second&) { ADNormalMgr::OnRV_Open(ADChannel::Second); });
    e.failedToOpen =
        WhileSubscribed(rvEvents_, [](ADHelper_Second& self, const std::string&) { self.OnRV_Close(false); });
    e.closed = WhileSubscribed(rvEvents_, [](ADHelper_Second& self) { self.OnRV_Close(true); });
    // The reward is handed to the main thread like every other answer; the flags are only touched there.
    e.rewardEarned = WhileSubscribed(rvEvents_, [](ADHelper_Second& self) { self.OnRV_Reward(); });
    rvAd_Loader = network->Load(AdFormat::Rewarded, id, std::move(e));
    ticket->store(rvAd_Loader);
    ADNormalMgr::OnRV_LoadStart(ADChannel::Second);
}

void ADHelper_Second::OnRV_LoadSuccess(uint64_t ticket) {
    isRVLoading = false;
    isRVLoaded = true;
    rvIdIndex = -1;
    rvAd = ticket;
    if (rvEvents_) rvEvents_->on = true;
    ADNormalMgr::OnRV_LoadSuccess(ADChannel::Second);
}

void ADHelper_Second::OnRV_LoadFail(const std::string& error) {
    Unsubscribe(rvLoader_);
    rvAd_Loader = 0;
    isRVLoading = false;
    isRVLoaded = false;
    ADNormalMgr::OnRV_LoadFail(ADChannel::Second, error);
    ADMgr::DelayCall(kNextUnitDelay, [] { ADHelper_Second::Instance().LoadRV(); });
}

bool ADHelper_Second::ShowRV() {
    if (!isInitFinish) return false;
    if (!isRVLoaded) {
        LoadRV();
        return false;
    }
    AdNetwork* network = Network();
    if (rvAd != 0 && network && network->CanShow(AdFormat::Rewarded, rvAd)) {
        BeforeFullScreenShow();
        isRVNeedReward = false;
        const uint64_t ad = rvAd;
        ADMgr::DelayCall(kShowDelay, [ad] {
            if (AdNetwork* n = ADHelper_Second::Network()) n->Show(AdFormat::Rewarded, ad);
        });
        isRVLoaded = false;
        isRVOpening = true;
        isRVUsed = true;
        return true;
    }
    Log::Info("AD: Second RV Show: Fail");
    ResetRV();
    isRVLoaded = false;
    isRVUsed = true;
    return false;
}

void ADHelper_Second::OnRV_Reward() {
    isRVNeedReward = true;
    if (isRVOpening) return;
    isRVNeedReward = false;
    ActionMgr::AddMTAction([] { ADNormalMgr::OnRV_Reward(ADChannel::Second); });
}

void ADHelper_Second::OnRV_Close(bool shown) {
    isRVOpening = false;
    ResetRV();
    ActionMgr::AddMTAction([] { ADNormalMgr::OnRV_Close(ADChannel::Second); });
    if (!shown || !isRVNeedReward) return;
    isRVNeedReward = false;
    ActionMgr::AddMTAction([] { ADNormalMgr::OnRV_Reward(ADChannel::Second); });
}

void ADHelper_Second::ResetRV() {
    isRVLoading = false;
    isRVLoaded = false;
    AdNetwork* network = Network();
    if (rvAd_Loader != 0) {
        Unsubscribe(rvLoader_);
        if (network && rvAd == 0) network->Destroy(AdFormat::Rewarded, rvAd_Loader);
        rvAd_Loader = 0;
    }
    if (rvAd != 0) {
        Unsubscribe(rvEvents_);
        if (network) network->Destroy(AdFormat::Rewarded, rvAd);
        rvAd = 0;
    }
}

// Banner

void ADHelper_Second::ShowBanner(const std::string& adId) {
    if (!isInitFinish) return;
    AdNetwork* network = Network();
    if (bannerAd && !bannerLoadFailed) {
        if (!ADNormalMgr::State().gBanner_IsRealShowing) bannerAd.Show();
        if (bannerEverLoadSuccess) OnBanner_LoadSuccess();
        return;
    }
    if (adId.empty()) {
        bannerIdIndex = -1;
        return;
    }
    if (!network) return;
    // A view whose load failed is loaded again.
    if (bannerAd) bannerAd.Destroy();
    bannerLoadFailed = false;
    AdEvents e;
    e.loaded = [](bool loaded, const std::string& error) {
        ActionMgr::AddMTAction([loaded, error] {
            ADHelper_Second& self = ADHelper_Second::Instance();
            if (loaded)
                self.OnBanner_LoadSuccess();
            else
                self.OnBanner_LoadFail(error);
        });
    };
    bannerAd = {network, network->Load(AdFormat::Banner, adId, std::move(e))};
}

void ADHelper_Second::OnBanner_LoadSuccess() {
    bannerEverLoadSuccess = true;
    ActionMgr::AddMTAction([] { ADNormalMgr::OnBanner_LoadSuccess(ADChannel::Second); });
}

void ADHelper_Second::OnBanner_LoadFail(const std::string& error) {
    bannerLoadFailed = true;
    ADNormalMgr::OnBanner_LoadFail(ADChannel::Second, error);
}

}  // namespace vr
