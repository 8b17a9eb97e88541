/*
 * Loads, shows and drops the app's own interstitial and rewarded ad objects and reports their
 * progress to ADNativeMgr under the NativeMain channel. A load makes a fresh object, subscribes to
 * its events and starts it; each event is queued to the main thread. There it changes the adapter
 * only while the adapter still holds that same object. The load and close methods settle the flags
 * and the object first and tell the manager afterwards. Both formats run through the same
 * templates and differ by the `rewarded` switch.
 */
#include "services/ads/ADHelper_Native.h"

#include "app/ActionMgr.h"
#include "core/CoreState.h"
#include "engine/base/Log.h"
#include "services/ads/ADNativeMgr.h"
#include "services/ads/AdFormatFlags.h"
#include "services/ads/NativeBridges.h"

namespace vr {
namespace {

constexpr float kPaidDelay = 0.2f;

// The object's events come on the device's thread; each only queues its step. A step of an object that has since
// been replaced finds another object in the adapter and does nothing.
template <typename Ad, typename Step>
auto Queued(const std::shared_ptr<Ad>& ad, Step step) {
    // The returned lambda is stored in the ad's own event, so a shared pointer here would make the
    // ad keep itself alive. While a step runs, `live` holds the object, so a step that resets the
    // adapter's pointer does not free the ad it is working on.
    std::weak_ptr<Ad> weak = ad;
    return [weak, step](const auto& data) {
        ActionMgr::AddMTAction([weak, step, data] {
            if (auto live = weak.lock()) step(ADHelper_Native::Instance(), *live, data);
        });
    };
}

template <typename Ad>
void Subscribe(const std::shared_ptr<Ad>& ad, bool rewarded) {
    using Self = ADHelper_Native;
    // Tells the held object from a replaced one by address. If A's loaded event is still queued
    // when B takes its place, A fails this test and B is not marked as loaded.
    auto mine = [rewarded](Self& self, const NativeAdBase& ad) {
        return rewarded ? self.nativeRVAd.get() == &ad : self.nativeInterAd.get() == &ad;
    };
    ad->OnAdLoaded.Add(Queued(ad, [mine, rewarded](Self& self, Ad& a, const AdEventData&) {
        if (mine(self, a)) rewarded ? self.OnRV_LoadSuccess() : self.OnInter_LoadSuccess();
    }));
    ad->OnAdFailedToLoad.Add(Queued(ad, [mine, rewarded](Self& self, Ad& a, const AdLoadFailArgs& args) {
        if (mine(self, a)) rewarded ? self.OnRV_LoadFail(args.ToString()) : self.OnInter_LoadFail(args.ToString());
    }));
    // A failed show of a rewarded ad must not run OnRV_Close, which would grant the reward. An
    // interstitial has no reward, so there a failed show is simply a close.
    ad->OnAdFailedToShow.Add(Queued(ad, [mine, rewarded](Self& self, Ad& a, const AdShowFailArgs&) {
        if (mine(self, a)) rewarded ? self.OnRV_OpenFail() : self.OnInter_Close();
    }));
    ad->OnAdClosed.Add(Queued(ad, [mine, rewarded](Self& self, Ad& a, const AdEventData&) {
        if (mine(self, a)) rewarded ? self.OnRV_Close() : self.OnInter_Close();
    }));
    // Revenue is reported even when the ad has gone by the time it arrives.
    constexpr ADChannel channel = ADChannel::NativeMain;
    // Captures neither the object nor the adapter and skips `mine`, so a reset between the event
    // and the delayed call does not lose the report.
    ad->OnPaidEvent.Add([rewarded](const AdPaidValue& value) {
        ActionMgr::AddMTAction(
            [rewarded, value] {
                rewarded ? ADNativeMgr::OnRV_Paid(channel, value) : ADNativeMgr::OnInter_Paid(channel, value);
            },
            kPaidDelay);
    });
}

// Makes the format's object and loads it; false, with a warning, when the device has no such classes.
template <typename Ad>
bool MakeAndLoad(std::shared_ptr<Ad>& ad, const std::string& adId, bool rewarded) {
    // If Subscribe or LoadAd throws, `ad` already holds the new object. The caller answers false
    // with a queued load failure, whose reset destroys that object.
    try {
        ad = Ad::Create(adId);
        Subscribe(ad, rewarded);
        ad->LoadAd();
        return true;
    } catch (const std::exception& e) {
        Log::Warn("AD: native {} cannot be made: {}", rewarded ? "rewarded ad" : "interstitial", e.what());
        return false;
    }
}

// False only when there is no object. A show that fails later is heard through OnAdFailedToShow,
// after this has already answered true.
template <typename Ad>
bool ShowAd(const std::shared_ptr<Ad>& ad, AdFormatFlags flags) {
    if (!ad) return false;
    BeforeFullScreenShow();
    ad->Show();
    flags.Shown();
    return true;
}

// The flags are settled even without an object, so a load that never got one also ends here. Once
// the pointer is dropped, steps still queued for the old object no longer match and do nothing.
template <typename Ad>
void ResetAd(std::shared_ptr<Ad>& ad, AdFormatFlags flags) {
    flags.LoadEnded(false);
    if (!ad) return;
    ad->Destroy();
    ad.reset();
}

}  // namespace

ADHelper_Native& ADHelper_Native::Instance() { return CoreState::Current().Store<ADHelper_Native>(); }

AdFormatFlags ADHelper_Native::InterFlags() { return {isInterLoading, isInterLoaded, isInterOpening, isInterUsed}; }
AdFormatFlags ADHelper_Native::RVFlags() { return {isRVLoading, isRVLoaded, isRVOpening, isRVUsed}; }

// Interstitials

void ADHelper_Native::LoadInter(const std::string& adId) {
    if (!InterFlags().MayLoad(isInitFinish)) return;
    InterFlags().LoadStarted();
    // The failure is queued instead of called directly, so the manager hears OnInter_LoadStart
    // below before it hears that the load failed.
    if (!MakeAndLoad(nativeInterAd, adId, false))
        ActionMgr::AddMTAction([] { ADHelper_Native::Instance().OnInter_LoadFail(kNoDeviceClasses); });
    ADNativeMgr::OnInter_LoadStart(ADChannel::NativeMain);
}

void ADHelper_Native::OnInter_LoadSuccess() {
    InterFlags().LoadEnded(true);
    ADNativeMgr::OnInter_LoadSuccess(ADChannel::NativeMain);
}

void ADHelper_Native::OnInter_LoadFail(const std::string& errorMsg) {
    // The reset comes before the report: if the manager answers by starting a new load, a later
    // reset would destroy that load's object.
    ResetInter();
    ADNativeMgr::OnInter_LoadFail(ADChannel::NativeMain, errorMsg);
}

bool ADHelper_Native::ShowInter() {
    if (!isInitFinish || !isInterLoaded) return false;
    if (ShowAd(nativeInterAd, InterFlags())) {
        OnInter_Open();
        return true;
    }
    // Reached when the loaded flag is set but the object is gone.
    Log::Info("AD: Main Inter Show Fail: null or status error");
    ResetInter();
    InterFlags().ShowRefused();
    return false;
}

// The classes' own opened report does not cross the bridge, so the adapter reports the opening itself.
void ADHelper_Native::OnInter_Open() {
    ActionMgr::AddMTAction([] { ADNativeMgr::OnInter_Open(ADChannel::NativeMain); });
}

void ADHelper_Native::OnInter_Close() {
    isInterOpening = false;
    ResetInter();
    ActionMgr::AddMTAction([] { ADNativeMgr::OnInter_Close(ADChannel::NativeMain); });
}

void ADHelper_Native::ResetInter() { ResetAd(nativeInterAd, InterFlags()); }

// Rewarded ads

void ADHelper_Native::LoadRV(const std::string& adId) {
    if (!RVFlags().MayLoad(isInitFinish)) return;
    RVFlags().LoadStarted();
    if (!MakeAndLoad(nativeRVAd, adId, true))
        ActionMgr::AddMTAction([] { ADHelper_Native::Instance().OnRV_LoadFail(kNoDeviceClasses); });
    ADNativeMgr::OnRV_LoadStart(ADChannel::NativeMain);
}

void ADHelper_Native::OnRV_LoadSuccess() {
    RVFlags().LoadEnded(true);
    ADNativeMgr::OnRV_LoadSuccess(ADChannel::NativeMain);
}

void ADHelper_Native::OnRV_LoadFail(const std::string& errorMsg) {
    ResetRV();
    ADNativeMgr::OnRV_LoadFail(ADChannel::NativeMain, errorMsg);
}

bool ADHelper_Native::ShowRV() {
    if (!isInitFinish || !isRVLoaded) return false;
    if (ShowAd(nativeRVAd, RVFlags())) {
        OnRV_Open();
        return true;
    }
    Log::Info("AD: Main NativeRV Show: Fail");
    ResetRV();
    RVFlags().ShowRefused();
    return false;
}

void ADHelper_Native::OnRV_Open() {
    ActionMgr::AddMTAction([] { ADNativeMgr::OnRV_Open(ADChannel::NativeMain); });
}

void ADHelper_Native::OnRV_OpenFail() {
    isRVOpening = false;
    ResetRV();
    ActionMgr::AddMTAction([] { ADNativeMgr::OnRV_Close(ADChannel::NativeMain); });
}

// The classes report no reward of their own: every close of a shown native rewarded ad grants it.
void ADHelper_Native::OnRV_Close() {
    // Shares the clean-up with a failed show, then queues the reward, so the close is queued ahead
    // of the reward.
    OnRV_OpenFail();
    ActionMgr::AddMTAction([] { ADNativeMgr::OnRV_Reward(ADChannel::NativeMain); });
}

void ADHelper_Native::ResetRV() { ResetAd(nativeRVAd, RVFlags()); }

}  // namespace vr
