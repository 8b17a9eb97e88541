/*
 * Drives the first ad network for interstitials, rewarded ads and banners, and passes what happens
 * to ADNormalMgr under ADChannel::Main. Interstitials and rewarded ads share StartLoad,
 * KeepLoaded, Show and Reset, which work on a FormatSlot. Init has to finish before anything loads
 * or shows. An ad then goes from load to kept ticket to show, and its close or refusal resets the
 * slot for the next load. Banners go their own way, with one view that is kept and shown again.
 */
#include "services/ads/ADHelper_Main.h"

#include "app/ActionMgr.h"
#include "backends/Backends.h"
#include "core/CoreState.h"
#include "core/StrU.h"
#include "engine/base/Log.h"
#include "services/OnlineServices.h"
#include "services/ads/ADNormalMgr.h"
#include "services/ads/AdFormatFlags.h"

#include <utility>

namespace vr {
namespace {

// Load results and paid reports reach the slot a little after the SDK's answer.
constexpr float kResultDelay = 0.2f;

// Fixes the shared helper's owner type to this class, so that the callbacks below name only the
// subscription, the delay and the step.
template <typename Step>
auto WhileSubscribed(std::shared_ptr<AdSubscription> events, float delay, Step step) {
    return vr::WhileSubscribed<ADHelper_Main>(std::move(events), delay, step);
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
            // Raised before the callback runs, so that the callback can already start a load.
            self.isInitFinish = true;
            if (auto done = self.initCallback_) done();
            for (const std::string& entry : StrU::Split_Safe(states, ',')) {
                // An entry such as "X:ready" is logged as name and state. Without a colon the
                // whole entry is the name and the state is empty.
                auto colon = entry.find(':');
                Log::Info("AD: Main Adapter: {0} is {1}", entry.substr(0, colon),
                          colon == std::string::npos ? std::string() : entry.substr(colon + 1));
            }
        });
    });
}

// Interstitials and rewarded ads: one load, result, show and reset for both, told the format's members.

ADHelper_Main::FormatSlot ADHelper_Main::Inter() {
    // The slot refers to this format's own members: the shared steps take it by value, yet what
    // they write must be seen by ShowInter and the callbacks.
    return {AdFormat::Interstitial,
            {isInterLoading, isInterLoaded, isInterOpening, isInterUsed},
            interAd,
            interLoading_,
            interEvents_};
}

ADHelper_Main::FormatSlot ADHelper_Main::RV() {
    return {AdFormat::Rewarded, {isRVLoading, isRVLoaded, isRVOpening, isRVUsed}, rvAd, rvLoading_, rvEvents_};
}

bool ADHelper_Main::StartLoad(FormatSlot slot, const std::string& adId, const std::shared_ptr<AdSubscription>& events,
                              AdEvents e, LoadResultStep onResult) {
    if (!slot.flags.MayLoad(isInitFinish)) return false;
    AdNetwork* network = Network();
    if (!network) return false;
    // Reset comes before the new state is set up: it lowers the loading flag and switches off the
    // subscription in slot.loading, which would otherwise be the new load's own.
    Reset(slot);
    slot.flags.LoadStarted();
    slot.loading = std::make_shared<AdSubscription>();
    slot.loading->on = true;
    // The ad's events are heard once the ad is kept; the load's answer only while this load is the format's.
    auto ticket = std::make_shared<std::atomic<uint64_t>>(0);
    // The callback has to exist before Load returns the ad's id, so the id reaches it through the
    // shared ticket. An answer whose load was dropped by Reset stops at the first check.
    e.loaded = [loading = slot.loading, events, ticket, onResult](bool loaded, const std::string& error) {
        if (!loading->on.load()) return;
        uint64_t id = ticket->load();
        ActionMgr::AddMTAction(
            [events, id, loaded, error, onResult] { (Instance().*onResult)(events, id, loaded, error); }, kResultDelay);
    };
    ticket->store(network->Load(slot.format, adId, std::move(e)));
    return true;
}

bool ADHelper_Main::KeepLoaded(FormatSlot slot, std::shared_ptr<AdSubscription> events, uint64_t ticket, bool loaded,
                               const std::string& error) {
    slot.events = std::move(events);
    // An ad that comes with an error is not kept.
    const bool kept = loaded && error.empty();
    if (kept) slot.ad = ticket;
    slot.flags.LoadEnded(kept);
    // The ad's own events are switched on only for a kept ad, after its ticket is stored. A load
    // that reports true together with an error text leaves no ad and no live events.
    if (kept) slot.events->on = true;
    return kept;
}

bool ADHelper_Main::Show(FormatSlot slot) {
    AdNetwork* network = Network();
    // A ticket of 0 means that no ad is held.
    if (slot.ad != 0 && network && network->CanShow(slot.format, slot.ad)) {
        BeforeFullScreenShow();
        // A rewarded ad starts owing nothing.
        if (slot.format == AdFormat::Rewarded) isRVNeedReward = false;
        network->Show(slot.format, slot.ad);
        slot.flags.Shown();
        return true;
    }
    // An ad that cannot be shown is given up rather than kept for another try, which leaves the
    // slot empty for a new load.
    Reset(slot);
    slot.flags.ShowRefused();
    return false;
}

void ADHelper_Main::Reset(FormatSlot slot) {
    slot.flags.LoadEnded(false);
    // A load still out is dropped with the ad: its answer is not heard.
    if (slot.loading) slot.loading->on = false;
    // A load still under way has no ticket yet, so the flags and its subscription are dealt with
    // above this return.
    if (slot.ad == 0) return;
    // Switched off before Destroy, so that anything the ad reports while it is destroyed finds its
    // subscription off.
    if (slot.events) slot.events->on = false;
    if (AdNetwork* network = Network()) network->Destroy(slot.format, slot.ad);
    slot.ad = 0;
}

void ADHelper_Main::LoadInter(const std::string& adId) {
    auto events = std::make_shared<AdSubscription>();
    AdEvents e;
    e.opened = WhileSubscribed(events, 0, [](ADHelper_Main& self) { self.OnInter_Open(); });
    e.failedToOpen =
        WhileSubscribed(events, 0, [](ADHelper_Main& self, const std::string&) { self.OnInter_OpenFail(); });
    e.closed = WhileSubscribed(events, 0, [](ADHelper_Main& self) { self.OnInter_Close(); });
    e.paid =
        WhileSubscribed(events, kResultDelay, [](ADHelper_Main& self, const AdPaidValue& v) { self.OnInter_Paid(v); });
    // ADNormalMgr hears of a start only when the network was really asked. A refused load, for
    // instance before Init has finished, is not announced.
    if (StartLoad(Inter(), adId, events, std::move(e), &ADHelper_Main::OnInter_LoadResult))
        ADNormalMgr::OnInter_LoadStart(ADChannel::Main);
}

void ADHelper_Main::OnInter_LoadResult(std::shared_ptr<AdSubscription> events, uint64_t ticket, bool loaded,
                                       const std::string& error) {
    if (KeepLoaded(Inter(), std::move(events), ticket, loaded, error))
        ADNormalMgr::OnInter_LoadSuccess(ADChannel::Main);
    else
        ADNormalMgr::OnInter_LoadFail(ADChannel::Main, error);
}

bool ADHelper_Main::ShowInter() {
    // Returning here leaves the slot untouched, whereas a Show that fails below also resets it.
    if (!isInitFinish || !isInterLoaded) return false;
    if (Show(Inter())) return true;
    Log::Info("AD: Main Inter Show Fail: null or status error");
    return false;
}

void ADHelper_Main::ResetInter() { Reset(Inter()); }

void ADHelper_Main::OnInter_Open() {
    ActionMgr::AddMTAction([] { ADNormalMgr::OnInter_Open(ADChannel::Main); });
}

// An ad that failed to open ends as a closed one, so ADNormalMgr gets a close either way.
void ADHelper_Main::OnInter_OpenFail() { OnInter_Close(); }

void ADHelper_Main::OnInter_Close() {
    isInterOpening = false;
    // The shown ad is destroyed and its flags are down before ADNormalMgr is told, so that a load
    // started in answer finds the slot free.
    ResetInter();
    ActionMgr::AddMTAction([] { ADNormalMgr::OnInter_Close(ADChannel::Main); });
}

void ADHelper_Main::OnInter_Paid(const AdPaidValue& value) { ADNormalMgr::OnInter_Paid(ADChannel::Main, value); }

void ADHelper_Main::LoadRV(const std::string& adId) {
    auto events = std::make_shared<AdSubscription>();
    AdEvents e;
    e.opened = WhileSubscribed(events, 0, [](ADHelper_Main& self) { self.OnRV_Open(); });
    e.failedToOpen = WhileSubscribed(events, 0, [](ADHelper_Main& self, const std::string&) { self.OnRV_OpenFail(); });
    e.closed = WhileSubscribed(events, 0, [](ADHelper_Main& self) { self.OnRV_Close(); });
    e.rewardEarned = WhileSubscribed(events, 0, [](ADHelper_Main& self) { self.OnRV_Reward(); });
    e.paid =
        WhileSubscribed(events, kResultDelay, [](ADHelper_Main& self, const AdPaidValue& v) { self.OnRV_Paid(v); });
    if (StartLoad(RV(), adId, events, std::move(e), &ADHelper_Main::OnRV_LoadResult))
        ADNormalMgr::OnRV_LoadStart(ADChannel::Main);
}

void ADHelper_Main::OnRV_LoadResult(std::shared_ptr<AdSubscription> events, uint64_t ticket, bool loaded,
                                    const std::string& error) {
    if (KeepLoaded(RV(), std::move(events), ticket, loaded, error))
        ADNormalMgr::OnRV_LoadSuccess(ADChannel::Main);
    else
        ADNormalMgr::OnRV_LoadFail(ADChannel::Main, error);
}

bool ADHelper_Main::ShowRV() {
    if (!isInitFinish || !isRVLoaded) return false;
    if (Show(RV())) return true;
    Log::Info("AD: Main RV Show: Fail");
    return false;
}

void ADHelper_Main::ResetRV() { Reset(RV()); }

void ADHelper_Main::OnRV_Open() {
    ActionMgr::AddMTAction([] { ADNormalMgr::OnRV_Open(ADChannel::Main); });
}

// The reward earned while the video is still open is passed on at its close, so the slot hears the close first.
void ADHelper_Main::OnRV_Reward() {
    // During the video the flag stays up and OnRV_Close pays it out. With the video not marked
    // open the reward goes out now, and the flag is lowered first so that a later close cannot pay
    // it again.
    isRVNeedReward = true;
    if (isRVOpening) return;
    isRVNeedReward = false;
    ActionMgr::AddMTAction([] { ADNormalMgr::OnRV_Reward(ADChannel::Main); });
}

// Also the first half of OnRV_Close. On its own it passes on no reward, and a flag left up is
// cleared by the next Show.
void ADHelper_Main::OnRV_OpenFail() {
    isRVOpening = false;
    ResetRV();
    ActionMgr::AddMTAction([] { ADNormalMgr::OnRV_Close(ADChannel::Main); });
}

void ADHelper_Main::OnRV_Close() {
    // Queues the close ahead of the reward. A video closed early gives only OnRV_Close, and one
    // watched to its reward gives OnRV_Close and then OnRV_Reward. The reset inside does not touch
    // isRVNeedReward, so it can still be read below.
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
    // A view that exists and has not failed is reused, and is not shown a second time while the
    // banner is already up.
    if (!ADNormalMgr::State().gBanner_IsRealShowing) bannerAd.Show();
    // No new load will announce a reused view, so its earlier success is repeated for ADNormalMgr.
    // A view still waiting for its first answer is announced when that comes.
    if (bannerEverLoadSuccess) OnBanner_LoadSuccess();
}

void ADHelper_Main::LoadBannerView(AdNetwork& network, const std::string& adId) {
    // Cleared before the load is asked for, so that a failure of this load is not wiped out
    // afterwards.
    bannerLoadFailed = false;
    AdEvents e;
    // Banner callbacks carry no subscription. They move to the main thread first and look up the
    // instance there.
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
    // ShowBanner calls this directly too, so the news is queued rather than delivered from inside
    // ShowBanner.
    ActionMgr::AddMTAction([] { ADNormalMgr::OnBanner_LoadSuccess(ADChannel::Main); });
}

void ADHelper_Main::OnBanner_LoadFail(const std::string& error) {
    // Makes the next ShowBanner destroy this view and load another. bannerEverLoadSuccess is left
    // as it is.
    bannerLoadFailed = true;
    ADNormalMgr::OnBanner_LoadFail(ADChannel::Main, error);
}

void ADHelper_Main::OnBanner_Paid(const AdPaidValue& value) { ADNormalMgr::OnBanner_Paid(ADChannel::Main, value); }

}  // namespace vr
