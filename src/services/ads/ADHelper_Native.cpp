#include "services/ads/ADHelper_Native.h"

#include "app/ActionMgr.h"
#include "app/GameMgr.h"
#include "core/CoreState.h"
#include "engine/base/Log.h"
#include "services/ads/ADMgr.h"
#include "services/ads/ADNativeMgr.h"
#include "services/ads/NativeBridges.h"

namespace vr {
namespace {

constexpr float kPaidDelay = 0.2f;

void BeforeShow() {
    GameMgr::isAppInBackgroundByADorIap() = true;
    ADMgr::ShowBlackBg_Auto();
}

// The object's events come on the device's thread; each only queues its step. A step of an object that has since
// been replaced finds another object in the adapter and does nothing.
template <typename Ad, typename Step>
auto Queued(const std::shared_ptr<Ad>& ad, Step step) {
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
    auto mine = [rewarded](Self& self, const NativeAdBase& ad) {
        return rewarded ? self.nativeRVAd.get() == &ad : self.nativeInterAd.get() == &ad;
    };
    ad->OnAdLoaded.Add(Queued(ad, [mine, rewarded](Self& self, Ad& a, const AdEventData&) {
        if (mine(self, a)) rewarded ? self.OnRV_LoadSuccess() : self.OnInter_LoadSuccess();
    }));
    ad->OnAdFailedToLoad.Add(Queued(ad, [mine, rewarded](Self& self, Ad& a, const AdLoadFailArgs& args) {
        if (mine(self, a)) rewarded ? self.OnRV_LoadFail(args.ToString()) : self.OnInter_LoadFail(args.ToString());
    }));
    ad->OnAdFailedToShow.Add(Queued(ad, [mine, rewarded](Self& self, Ad& a, const AdShowFailArgs&) {
        if (mine(self, a)) rewarded ? self.OnRV_OpenFail() : self.OnInter_Close();
    }));
    ad->OnAdClosed.Add(Queued(ad, [mine, rewarded](Self& self, Ad& a, const AdEventData&) {
        if (mine(self, a)) rewarded ? self.OnRV_Close() : self.OnInter_Close();
    }));
    // Revenue is reported even when the ad has gone by the time it arrives.
    constexpr ADChannel channel = ADChannel::NativeMain;
    ad->OnPaidEvent.Add([rewarded](const AdPaidValue& value) {
        ActionMgr::AddMTAction(
            [rewarded, value] {
                rewarded ? ADNativeMgr::OnRV_Paid(channel, value) : ADNativeMgr::OnInter_Paid(channel, value);
            },
            kPaidDelay);
    });
}

}  // namespace

ADHelper_Native& ADHelper_Native::Instance() { return CoreState::Current().Store<ADHelper_Native>(); }

// Interstitials

void ADHelper_Native::LoadInter(const std::string& adId) {
    if (!isInitFinish || isInterLoading || isInterOpening || (isInterLoaded && !isInterUsed)) return;
    isInterLoading = true;
    isInterLoaded = false;
    isInterUsed = false;
    try {
        nativeInterAd = NativeAd::Create(adId);
        Subscribe(nativeInterAd, false);
        nativeInterAd->LoadAd();
    } catch (const std::exception& e) {
        Log::Warn("AD: native interstitial cannot be made: {}", e.what());
        ActionMgr::AddMTAction([] { ADHelper_Native::Instance().OnInter_LoadFail(kNoDeviceClasses); });
    }
    ADNativeMgr::OnInter_LoadStart(ADChannel::NativeMain);
}

void ADHelper_Native::OnInter_LoadSuccess() {
    isInterLoading = false;
    isInterLoaded = true;
    ADNativeMgr::OnInter_LoadSuccess(ADChannel::NativeMain);
}

void ADHelper_Native::OnInter_LoadFail(const std::string& errorMsg) {
    isInterLoading = false;
    isInterLoaded = false;
    ResetInter();
    ADNativeMgr::OnInter_LoadFail(ADChannel::NativeMain, errorMsg);
}

bool ADHelper_Native::ShowInter() {
    if (!isInitFinish || !isInterLoaded) return false;
    if (nativeInterAd) {
        BeforeShow();
        nativeInterAd->Show();
        isInterLoaded = false;
        isInterOpening = true;
        isInterUsed = true;
        OnInter_Open();
        return true;
    }
    Log::Info("AD: Main Inter Show Fail: null or status error");
    ResetInter();
    isInterLoaded = false;
    isInterUsed = true;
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

void ADHelper_Native::ResetInter() {
    isInterLoading = false;
    isInterLoaded = false;
    if (!nativeInterAd) return;
    nativeInterAd->Destroy();
    nativeInterAd.reset();
}

// Rewarded ads

void ADHelper_Native::LoadRV(const std::string& adId) {
    if (!isInitFinish || isRVLoading || isRVOpening || (isRVLoaded && !isRVUsed)) return;
    isRVLoading = true;
    isRVLoaded = false;
    isRVUsed = false;
    try {
        nativeRVAd = NativeRVAd::Create(adId);
        Subscribe(nativeRVAd, true);
        nativeRVAd->LoadAd();
    } catch (const std::exception& e) {
        Log::Warn("AD: native rewarded ad cannot be made: {}", e.what());
        ActionMgr::AddMTAction([] { ADHelper_Native::Instance().OnRV_LoadFail(kNoDeviceClasses); });
    }
    ADNativeMgr::OnRV_LoadStart(ADChannel::NativeMain);
}

void ADHelper_Native::OnRV_LoadSuccess() {
    isRVLoading = false;
    isRVLoaded = true;
    ADNativeMgr::OnRV_LoadSuccess(ADChannel::NativeMain);
}

void ADHelper_Native::OnRV_LoadFail(const std::string& errorMsg) {
    isRVLoading = false;
    isRVLoaded = false;
    ResetRV();
    ADNativeMgr::OnRV_LoadFail(ADChannel::NativeMain, errorMsg);
}

bool ADHelper_Native::ShowRV() {
    if (!isInitFinish || !isRVLoaded) return false;
    if (nativeRVAd) {
        BeforeShow();
        nativeRVAd->Show();
        isRVLoaded = false;
        isRVOpening = true;
        isRVUsed = true;
        OnRV_Open();
        return true;
    }
    Log::Info("AD: Main NativeRV Show: Fail");
    ResetRV();
    isRVLoaded = false;
    isRVUsed = true;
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
    OnRV_OpenFail();
    ActionMgr::AddMTAction([] { ADNativeMgr::OnRV_Reward(ADChannel::NativeMain); });
}

void ADHelper_Native::ResetRV() {
    isRVLoading = false;
    isRVLoaded = false;
    if (!nativeRVAd) return;
    nativeRVAd->Destroy();
    nativeRVAd.reset();
}

}  // namespace vr
