/*
 * Runs the second network's interstitial, rewarded and banner ads and reports to ADNormalMgr under
 * the Second channel. A full-screen load takes the next unit of its list; a failure schedules
 * another load a moment later, and this goes on until a unit loads or the list runs out. Each
 * format has two subscriptions: one for the load's answer, and one for the show events, which is
 * switched on when the ad has loaded. FormatSlot gives the shared load and reset steps references
 * to one format's members, so they work on the adapter's own state.
 */
#include "services/ads/ADHelper_Second.h"

#include "app/ActionMgr.h"
#include "backends/Backends.h"
#include "core/CoreState.h"
#include "engine/base/Log.h"
#include "services/OnlineServices.h"
#include "services/ads/ADIDU.h"
#include "services/ads/ADMgr.h"
#include "services/ads/ADNormalMgr.h"
#include "services/ads/AdFormatFlags.h"

#include <utility>

namespace vr {
namespace {

// A failed load tries the next unit a moment later.
constexpr float kNextUnitDelay = 0.1f;
// The rewarded ad is shown a moment after the cover goes up.
constexpr float kShowDelay = 0.02f;

// The vr:: prefix picks the shared template; without it this helper would also be a candidate.
template <typename Step>
auto WhileSubscribed(std::shared_ptr<AdSubscription> events, Step step) {
    return vr::WhileSubscribed<ADHelper_Second>(std::move(events), 0, step);
}

// Steps first and reads afterwards, so -1 means that the next call gives the first unit. With 11
// units, calls from -1 give entries 0 to 10 and the twelfth call gives an empty text.
std::string NextId(const std::vector<std::string>& list, int& index) {
    ++index;
    if (index >= static_cast<int>(list.size())) return {};
    return list[static_cast<size_t>(index)];
}

std::shared_ptr<AdSubscription> Subscribed() {
    auto s = std::make_shared<AdSubscription>();
    s->on = true;
    return s;
}

// Callbacks hold their own copies of the pointer, so releasing it here would not silence them. The
// switch has to go off first.
void Unsubscribe(std::shared_ptr<AdSubscription>& s) {
    if (s) s->on = false;
    s.reset();
}

}  // namespace

ADHelper_Second& ADHelper_Second::Instance() { return CoreState::Current().Store<ADHelper_Second>(); }

// Null while the online services are not there, so it is asked for anew at each use instead of
// being kept.
AdNetwork* ADHelper_Second::Network() {
    Backends* services = OnlineServices::Get();
    return services ? &services->SecondAdNetwork() : nullptr;
}

void ADHelper_Second::Init(const std::function<void()>& initCallback) {
    if (isInitCalled) return;
    isInitCalled = true;
    // Set before the callback runs, because a load or show started from the callback is refused
    // while this is false.
    isInitFinish = true;
    if (initCallback) initCallback();
}

std::string ADHelper_Second::GetInterId() { return NextId(ADID::Second_InterIDList(), interIdIndex); }
std::string ADHelper_Second::GetRVId() { return NextId(ADID::Second_RVIDList(), rvIdIndex); }

// Interstitials and rewarded ads: one load, result and reset for both, told the format's members.

ADHelper_Second::FormatSlot ADHelper_Second::Inter() {
    return {AdFormat::Interstitial,
            {isInterLoading, isInterLoaded, isInterOpening, isInterUsed},
            interAd,
            interAd_Loader,
            interIdIndex,
            interLoader_,
            interEvents_};
}

ADHelper_Second::FormatSlot ADHelper_Second::RV() {
    return {
        AdFormat::Rewarded, {isRVLoading, isRVLoaded, isRVOpening, isRVUsed}, rvAd, rvAd_Loader, rvIdIndex, rvLoader_,
        rvEvents_};
}

// Sends one request and wires its answer to the two given methods. The caller must have marked the
// format as loading already; a refusal here takes that mark back.
bool ADHelper_Second::StartLoad(FormatSlot slot, const std::string& id, AdEvents e, LoadAnswer onLoaded,
                                LoadFailAnswer onFailed) {
    AdNetwork* network = Network();
    if (id.empty() || !network) {
        // The list is used up: the chain of failed loads ends, and the format takes new loads again.
        slot.idIndex = -1;
        slot.flags.loading = false;
        return false;
    }
    slot.loader = Subscribed();
    auto loader = slot.loader;
    // The callback has to exist before Load returns the ticket, so both share this holder. It is
    // atomic because the answer may be read on another thread than the one storing the ticket.
    auto ticket = std::make_shared<std::atomic<uint64_t>>(0);
    e.loaded = [loader, ticket, onLoaded, onFailed](bool loaded, const std::string& error) {
        // An answer that arrives after DropFailed or Reset has switched the loader off is ignored.
        if (!loader->on.load()) return;
        uint64_t id = ticket->load();
        ActionMgr::AddMTAction([loaded, error, id, onLoaded, onFailed] {
            ADHelper_Second& self = ADHelper_Second::Instance();
            if (loaded)
                (self.*onLoaded)(id);
            else
                (self.*onFailed)(error);
        });
    };
    slot.loaderTicket = network->Load(slot.format, id, std::move(e));
    ticket->store(slot.loaderTicket);
    return true;
}

// Winds the list back to its start, so the next load tries the first unit again. From here on the
// loader ticket and the ad ticket are the same number.
void ADHelper_Second::KeepLoaded(FormatSlot slot, uint64_t ticket) {
    slot.flags.LoadEnded(true);
    slot.idIndex = -1;
    slot.ad = ticket;
    if (slot.events) slot.events->on = true;
}

// Leaves idIndex alone: that is what makes the next load go on to the following unit. With the
// ticket at 0, the reset at the start of that load finds no loader to destroy.
void ADHelper_Second::DropFailed(FormatSlot slot) {
    Unsubscribe(slot.loader);
    slot.loaderTicket = 0;
    slot.flags.LoadEnded(false);
}

// Ends whatever the format holds, a load still out or a loaded ad, and can be called when it holds
// neither.
void ADHelper_Second::Reset(FormatSlot slot) {
    slot.flags.LoadEnded(false);
    AdNetwork* network = Network();
    if (slot.loaderTicket != 0) {
        Unsubscribe(slot.loader);
        // Destroys by the loader's ticket only while no ad has come of it. With loader 7 and ad 0,
        // ticket 7 goes here; with both at 7, it is left to the block below, so it is destroyed
        // once.
        if (network && slot.ad == 0) network->Destroy(slot.format, slot.loaderTicket);
        slot.loaderTicket = 0;
    }
    if (slot.ad != 0) {
        Unsubscribe(slot.events);
        if (network) network->Destroy(slot.format, slot.ad);
        slot.ad = 0;
    }
}

void ADHelper_Second::LoadInter() {
    if (!Inter().flags.MayLoad(isInitFinish)) return;
    // Must come before LoadStarted and the new subscription, since it ends the loading state and
    // drops the old events.
    ResetInter();
    Inter().flags.LoadStarted();
    interEvents_ = std::make_shared<AdSubscription>();
    AdEvents e;
    e.opened = WhileSubscribed(interEvents_, [](ADHelper_Second&) { ADNormalMgr::OnInter_Open(ADChannel::Second); });
    e.failedToOpen =
        WhileSubscribed(interEvents_, [](ADHelper_Second& self, const std::string&) { self.OnInter_Close(); });
    e.closed = WhileSubscribed(interEvents_, [](ADHelper_Second& self) { self.OnInter_Close(); });
    // Inter() and GetInterId() may be evaluated in either order, because the slot holds a
    // reference to the index and not its value. A refused start is not reported as a load start.
    if (StartLoad(Inter(), GetInterId(), std::move(e), &ADHelper_Second::OnInter_LoadSuccess,
                  &ADHelper_Second::OnInter_LoadFail))
        ADNormalMgr::OnInter_LoadStart(ADChannel::Second);
}

void ADHelper_Second::OnInter_LoadSuccess(uint64_t ticket) {
    KeepLoaded(Inter(), ticket);
    ADNormalMgr::OnInter_LoadSuccess(ADChannel::Second);
}

void ADHelper_Second::OnInter_LoadFail(const std::string& error) {
    DropFailed(Inter());
    ADNormalMgr::OnInter_LoadFail(ADChannel::Second, error);
    // Carries on the chain of units. The call ends by itself: past the last unit StartLoad gets an
    // empty id, sets the index back to -1 and sends nothing.
    ADMgr::DelayCall(kNextUnitDelay, [] { ADHelper_Second::Instance().LoadInter(); });
}

bool ADHelper_Second::ShowInter() {
    if (!isInitFinish) return false;
    if (!isInterLoaded) {
        LoadInter();
        return false;
    }
    AdNetwork* network = Network();
    // The network is asked to show first, and only its yes leads to BeforeFullScreenShow and the
    // shown flags.
    if (interAd != 0 && network && network->Show(AdFormat::Interstitial, interAd)) {
        BeforeFullScreenShow();
        Inter().flags.Shown();
        return true;
    }
    Log::Info("AD: Second Inter Show: Fail");
    ResetInter();
    Inter().flags.ShowRefused();
    return false;
}

void ADHelper_Second::OnInter_Close() {
    isInterOpening = false;
    ResetInter();
    ADNormalMgr::OnInter_Close(ADChannel::Second);
}

void ADHelper_Second::ResetInter() { Reset(Inter()); }

void ADHelper_Second::LoadRV() {
    if (!RV().flags.MayLoad(isInitFinish)) return;
    ResetRV();
    RV().flags.LoadStarted();
    rvEvents_ = std::make_shared<AdSubscription>();
    AdEvents e;
    e.opened = WhileSubscribed(rvEvents_, [](ADHelper_Second&) { ADNormalMgr::OnRV_Open(ADChannel::Second); });
    // Passing false keeps a reward from being paid for an ad that never opened.
    e.failedToOpen =
        WhileSubscribed(rvEvents_, [](ADHelper_Second& self, const std::string&) { self.OnRV_Close(false); });
    e.closed = WhileSubscribed(rvEvents_, [](ADHelper_Second& self) { self.OnRV_Close(true); });
    // The reward is handed to the main thread like every other answer; the flags are only touched there.
    e.rewardEarned = WhileSubscribed(rvEvents_, [](ADHelper_Second& self) { self.OnRV_Reward(); });
    if (StartLoad(RV(), GetRVId(), std::move(e), &ADHelper_Second::OnRV_LoadSuccess, &ADHelper_Second::OnRV_LoadFail))
        ADNormalMgr::OnRV_LoadStart(ADChannel::Second);
}

void ADHelper_Second::OnRV_LoadSuccess(uint64_t ticket) {
    KeepLoaded(RV(), ticket);
    ADNormalMgr::OnRV_LoadSuccess(ADChannel::Second);
}

void ADHelper_Second::OnRV_LoadFail(const std::string& error) {
    DropFailed(RV());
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
        // Clears a reward left over from an earlier ad, so that closing this one cannot pay it.
        isRVNeedReward = false;
        const uint64_t ad = rvAd;
        // Keeps the ticket by value and looks the network up again, as either may have changed by
        // then. ShowRV has already answered true at that point, so the outcome is heard only
        // through the ad's events.
        ADMgr::DelayCall(kShowDelay, [ad] {
            if (AdNetwork* n = ADHelper_Second::Network()) n->Show(AdFormat::Rewarded, ad);
        });
        RV().flags.Shown();
        return true;
    }
    Log::Info("AD: Second RV Show: Fail");
    ResetRV();
    RV().flags.ShowRefused();
    return false;
}

void ADHelper_Second::OnRV_Reward() {
    // While the ad is open the reward is only noted, and OnRV_Close pays it. When it is not open
    // the reward is paid at once and the note cleared, so a close does not pay it again.
    isRVNeedReward = true;
    if (isRVOpening) return;
    isRVNeedReward = false;
    ActionMgr::AddMTAction([] { ADNormalMgr::OnRV_Reward(ADChannel::Second); });
}

// Queues the close ahead of the reward, so the slot is told of them in that order. `shown` is
// false when the ad failed to open.
void ADHelper_Second::OnRV_Close(bool shown) {
    isRVOpening = false;
    ResetRV();
    ActionMgr::AddMTAction([] { ADNormalMgr::OnRV_Close(ADChannel::Second); });
    if (!shown || !isRVNeedReward) return;
    isRVNeedReward = false;
    ActionMgr::AddMTAction([] { ADNormalMgr::OnRV_Reward(ADChannel::Second); });
}

void ADHelper_Second::ResetRV() { Reset(RV()); }

// Banner

void ADHelper_Second::ShowBanner(const std::string& adId) {
    if (!isInitFinish) return;
    AdNetwork* network = Network();
    // A held view is used whatever adId is, even an empty one. If it has loaded before, success is
    // reported again, since no new load will bring that answer.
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
    // Cleared before the new request, so that only this request's failure can make the next
    // ShowBanner load again.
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
    // Lets a later ShowBanner repeat the success for the view it still holds.
    bannerEverLoadSuccess = true;
    ActionMgr::AddMTAction([] { ADNormalMgr::OnBanner_LoadSuccess(ADChannel::Second); });
}

void ADHelper_Second::OnBanner_LoadFail(const std::string& error) {
    bannerLoadFailed = true;
    ADNormalMgr::OnBanner_LoadFail(ADChannel::Second, error);
}

}  // namespace vr
