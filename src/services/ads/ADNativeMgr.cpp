/*
 * Runs the native ad slot: it loads one interstitial and one rewarded video through a single
 * adapter, shows them, and asks for the next after each close. The adapter holds the loading and
 * loaded flags, while the state here holds load times and the callers' actions. A load counts as
 * running while its end time is earlier than its start time; a success, a failure or the timeout
 * in Update moves the end time past that. The same end time then dates a loaded ad for its expiry.
 */
#include "services/ads/ADNativeMgr.h"

#include "app/DeviceU.h"
#include "app/GameMgr.h"
#include "backends/AdNetwork.h"
#include "core/CoreState.h"
#include "core/ObserverMgr.h"
#include "core/TimeU.h"
#include "engine/base/Log.h"
#include "services/ads/ADHelper_Native.h"
#include "services/ads/ADIDU.h"
#include "services/ads/ADMgr.h"
#include "services/ads/ADNormalMgr.h"
#include "services/ads/ADSlotU.h"
#include "services/ads/ADU.h"

namespace vr {
namespace {

constexpr float kReloadAfterClose = 0.5f;
constexpr float kReloadAfterExpiry = 0.5f;

ADNativeMgr::Data& S() { return ADNativeMgr::State(); }
ADHelper_Native& Adapter() { return ADHelper_Native::Instance(); }

}  // namespace

ADNativeMgr::Data& ADNativeMgr::State() { return CoreState::Current().Store<Data>(); }

void ADNativeMgr::Update() {
    Data& s = S();
    const int64_t now = TimeU::Now();
    // Catches a load that never answers. Setting the end to start + 1 (a start of 5000 gives 5001)
    // makes this condition false until another load starts, so the timeout fires once per load;
    // the reset then lets the adapter drop the stuck request.
    if (s.gInter_LastLoadOverTime < s.gInter_LastLoadStartTime &&
        now - s.gInter_LastLoadStartTime > ADNormalMgr::kLoadTimeOutMs) {
        Log::Info("AD: Inter Native On Load TimeOut");
        s.gInter_LastLoadOverTime = s.gInter_LastLoadStartTime + 1;
        ResetInter();
    }
    if (s.gRV_LastLoadOverTime < s.gRV_LastLoadStartTime &&
        now - s.gRV_LastLoadStartTime > ADNormalMgr::kLoadTimeOutMs) {
        Log::Info("AD: RV Native On Load TimeOut");
        s.gRV_LastLoadOverTime = s.gRV_LastLoadStartTime + 1;
        ResetRV();
    }
    // Loaded ads expire on iOS and Google Android only; elsewhere they are kept until shown or
    // reset. The timeouts above apply on every platform.
    if (!DeviceU::IsIos() && !DeviceU::IsAndroid_Google()) return;
    if (IsInter_Loaded() && now - s.gInter_LastLoadOverTime > ADNormalMgr::kLoadedExpiryMs) {
        Log::Info("AD:Inter Native Expired, Destroy!");
        ResetInter();
        LoadInter_Delay(kReloadAfterExpiry);
    }
    if (IsRV_Loaded() && now - s.gRV_LastLoadOverTime > ADNormalMgr::kLoadedExpiryMs) {
        Log::Info("AD:RV Native Expired, Destroy!");
        ResetRV();
        LoadRV_Delay(kReloadAfterExpiry);
    }
}

void ADNativeMgr::LoadInter() {
    // Callers need not coordinate: screens, closes, expiry and failed shows may all ask, and a
    // request is dropped while an ad is ready or on its way.
    if (!ADU::IsNativeOpen() || !ADU::IsMatchAdShowEnv_Inter_Load() || IsInter_Loaded() || IsInter_Loading()) return;
    Log::Info("AD: Load Inter Native: Main");
    Adapter().LoadInter(ADIDU::GetNativeInter_Id());
}

void ADNativeMgr::LoadRV() {
    if (!ADU::IsNativeOpen() || !ADU::IsMatchAdShowEnv_RV() || IsRV_Loaded() || IsRV_Loading()) return;
    Log::Info("AD: Load RV Native: Main");
    Adapter().LoadRV(ADIDU::GetNativeRV_Id());
}

void ADNativeMgr::LoadInter_Delay(float seconds) {
    // The switch is read now and again inside LoadInter, so turning native ads off during the wait
    // still stops the load.
    if (ADU::IsNativeOpen()) ADMgr::DelayCall(seconds, [] { LoadInter(); });
}

void ADNativeMgr::LoadRV_Delay(float seconds) {
    if (ADU::IsNativeOpen()) ADMgr::DelayCall(seconds, [] { LoadRV(); });
}

bool ADNativeMgr::IsInter_Loading() { return Adapter().isInterLoading; }
bool ADNativeMgr::IsRV_Loading() { return Adapter().isRVLoading; }
// The flag first, as the normal formats' do.
bool ADNativeMgr::IsInter_Loaded() { return Adapter().isInterLoaded && ADU::IsMatchAdShowEnv_Inter_Load(); }
bool ADNativeMgr::IsRV_Loaded() { return Adapter().isRVLoaded && ADU::IsMatchAdShowEnv_RV(); }

void ADNativeMgr::OnInter_LoadSuccess(ADChannel) {
    Log::Info("AD: Inter Native On Load Success");
    // Ends the timeout watch and starts the expiry clock at once, as both read this time.
    S().gInter_LastLoadOverTime = TimeU::Now();
    ObserverMgr::Notify("AD_Inter_LoadSuccess");
}

void ADNativeMgr::OnRV_LoadSuccess(ADChannel) {
    Log::Info("AD: RV Native On Load Success");
    S().gRV_LastLoadOverTime = TimeU::Now();
    ObserverMgr::Notify("AD_RV_LoadSuccess");
}

// No next entry and no retry: the next load comes from a screen, a show attempt or a closing ad.
void ADNativeMgr::OnInter_LoadFail(ADChannel, const std::string& errorMsg) {
    Log::Info("AD: Inter Native On Load Fail: {}", errorMsg);
    S().gInter_LastLoadOverTime = TimeU::Now();
    ObserverMgr::Notify("AD_Inter_LoadFail");
}

void ADNativeMgr::OnRV_LoadFail(ADChannel, const std::string& errorMsg) {
    Log::Info("AD: RV Native On Load Fail:{}", errorMsg);
    S().gRV_LastLoadOverTime = TimeU::Now();
    ObserverMgr::Notify("AD_RV_LoadFail");
}

bool ADNativeMgr::ShowInter(const std::string& eventName, OwnedCallback<> closeAction) {
    if (!ADU::IsMatchAdShowEnv_Inter_Show()) return false;
    if (!IsInter_Loaded()) {
        LoadInter();
        return false;
    }
    // Sent before the adapter is asked, so these events count attempts; CountShow below counts
    // only ads that were really shown.
    ADSlotU::SendShowEvents("Show_Inter_Native", false, eventName);
    Log::Info("AD: Inter Native Show: Main");
    if (!Adapter().ShowInter()) {
        // The adapter dropped an ad it could not show: a fresh one is asked for, as for none ready.
        LoadInter();
        return false;
    }
    // Kept only once the adapter has accepted the show, so a failed attempt leaves no close action
    // behind to run for a later ad.
    S().gInter_OnCloseAction = std::move(closeAction);
    ADSlotU::CountShow(false, true);
    return true;
}

bool ADNativeMgr::ShowRV(const std::string& eventName, OwnedCallback<> rewardAction, OwnedCallback<> closeAction) {
    if (!ADU::IsMatchAdShowEnv_RV()) return false;
    if (!IsRV_Loaded()) {
        LoadRV();
        return false;
    }
    ADSlotU::SendShowEvents("Show_RV_Native", true, eventName);
    Log::Info("AD: RV Native Show: Main");
    if (!Adapter().ShowRV()) {
        LoadRV();
        return false;
    }
    S().gRV_OnRewardAction = std::move(rewardAction);
    S().gRV_OnCloseAction = std::move(closeAction);
    ADSlotU::CountShow(true, true);
    return true;
}

void ADNativeMgr::OnInter_Close(ADChannel) {
    Log::Info("AD: Inter Native On Close");
    GameMgr::isAppInBackgroundByADorIap() = false;
    // Taken out and cleared before it runs: the action may itself show another interstitial, whose
    // own close action would otherwise be wiped out here.
    OwnedCallback<> action = std::move(S().gInter_OnCloseAction);
    S().gInter_OnCloseAction = {};
    action();
    ObserverMgr::Notify("AD_Inter_Close");
    LoadInter_Delay(kReloadAfterClose);
    ADSlotU::GiveTimeBack(S().gInter_LastOpenTime, S().endlessTimeItemVec_InterOpen);
}

void ADNativeMgr::OnRV_Close(ADChannel) {
    Log::Info("AD: RV Native On Close");
    GameMgr::isAppInBackgroundByADorIap() = false;
    // Only the close action is taken. The reward action stays stored, because a reward may be
    // reported after the close.
    OwnedCallback<> action = std::move(S().gRV_OnCloseAction);
    S().gRV_OnCloseAction = {};
    action();
    ObserverMgr::Notify("AD_RV_Close");
    LoadRV_Delay(kReloadAfterClose);
    ADSlotU::GiveTimeBack(S().gRV_LastOpenTime, S().endlessTimeItemVec_VideoOpen);
}

void ADNativeMgr::ResetInter() {
    // With the native switch off the adapter is left untouched, even when Update has just timed a
    // load out.
    if (!ADU::IsNativeOpen()) return;
    Log::Info("AD: Inter Native Reset");
    Adapter().ResetInter();
}

void ADNativeMgr::ResetRV() {
    if (!ADU::IsNativeOpen()) return;
    Log::Info("AD: RV Native Reset");
    Adapter().ResetRV();
}

}  // namespace vr
