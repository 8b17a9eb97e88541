/*
 * Button handlers here pass each press on to the ad managers, or for the day refresh to the ad
 * data, and keep no ad state in the window. ADNormalMgr, ADNativeMgr and ADMgr are three separate
 * ways in, so loading through one is reported by that one's own loaded check. A press never
 * recolours a label itself: Update polls the loaded checks and paints the result.
 */
#include "debug/panels/MainDebug_AdFuncAlert.h"

#include "core/TimeU.h"
#include "debug/DebugMgr.h"
#include "debug/panels/DebugLabels.h"
#include "services/ads/ADData.h"
#include "services/ads/ADMgr.h"
#include "services/ads/ADNativeMgr.h"
#include "services/ads/ADNormalMgr.h"

#include <array>

namespace vr {

VR_REGISTER_COMPONENT(MainDebug_AdFuncAlert)

namespace {
// The show calls take this as their first argument, so shows started here can be told from those
// of another caller that passes a different name.
constexpr const char* kEvent = "test";
}  // namespace

void MainDebug_AdFuncAlert::Start() {
    Super::Start();
    // IsReleaseMode is a compile-time constant, so a release build closes the window
    // unconditionally and a debug build has no check to run.
    if constexpr (DebugMgr::IsReleaseMode()) OnCloseBtn();
}

void MainDebug_AdFuncAlert::Update(float dt) {
    Super::Update(dt);
    struct Ready {
        Ref<Label> MainDebug_AdFuncAlert::*label;
        bool (*ready)();
    };
    // Each row ties a label member to the check for the same ad and way in. Pointers to members
    // keep the table free of any instance, so one static copy serves whichever window runs Update.
    static constexpr std::array<Ready, 6> kReady{{
        {&MainDebug_AdFuncAlert::playInterText, &isInterstitialLoaded},
        {&MainDebug_AdFuncAlert::playRVText, &isRewarVideoLoaded},
        {&MainDebug_AdFuncAlert::playNativeInterText, &isNativeInterstitialLoaded},
        {&MainDebug_AdFuncAlert::playNativeRVText, &isNativeRewarVideoLoaded},
        {&MainDebug_AdFuncAlert::playFixInterText, &isFixInterstitialLoaded},
        {&MainDebug_AdFuncAlert::playFixRVText, &isFixRewarVideoLoaded},
    }};
    // Polling every frame means that an ad that finishes loading, or is used up, changes colour
    // without any event from the managers.
    for (const Ready& row : kReady)
        DebugLabels::Colour((this->*row.label).Get(), row.ready() ? debugcolor::kWhite : debugcolor::kGrey);
}

void MainDebug_AdFuncAlert::OnLoadInterstitial() { ADNormalMgr::LoadInter(); }
void MainDebug_AdFuncAlert::OnLoadNativeInterstitial() { ADNativeMgr::LoadInter(); }
void MainDebug_AdFuncAlert::OnLoadFixInterstitial() { ADMgr::LoadInter(); }
void MainDebug_AdFuncAlert::OnLoadRewarVideo() { ADNormalMgr::LoadRV(); }
void MainDebug_AdFuncAlert::OnLoadNativeRewarVideo() { ADNativeMgr::LoadRV(); }
void MainDebug_AdFuncAlert::OnLoadFixRewarVideo() { ADMgr::LoadRV(); }

void MainDebug_AdFuncAlert::OnPlayInterstitial() { ADNormalMgr::ShowInter(kEvent, {}); }
void MainDebug_AdFuncAlert::OnPlayNativeInterstitial() { ADNativeMgr::ShowInter(kEvent, {}); }
void MainDebug_AdFuncAlert::OnPlayFixInterstitial() { ADMgr::ShowInter_Force(kEvent); }
void MainDebug_AdFuncAlert::OnPlayRewarVideo() { ADNormalMgr::ShowRV(kEvent, {}, {}); }
void MainDebug_AdFuncAlert::OnPlayNativeRewarVideo() { ADNativeMgr::ShowRV(kEvent, {}, {}); }
void MainDebug_AdFuncAlert::OnPlayFixRewarVideo() { ADMgr::ShowRV(kEvent, {}); }

void MainDebug_AdFuncAlert::OnDestroyInterstitial() { ADNormalMgr::ResetInter(true); }
void MainDebug_AdFuncAlert::OnDestroyNativeInterstitial() { ADNativeMgr::ResetInter(); }
// The facade holds no reset of its own in this handler: both sources are emptied, so the normal
// and native interstitials go together.
void MainDebug_AdFuncAlert::OnDestroyFixInterstitial() {
    ADNormalMgr::ResetInter(true);
    ADNativeMgr::ResetInter();
}
void MainDebug_AdFuncAlert::OnDestroyRewarVideo() { ADNormalMgr::ResetRV(true); }
void MainDebug_AdFuncAlert::OnDestroyNativeRewarVideo() { ADNativeMgr::ResetRV(); }
// As with the interstitials, both sources' rewarded videos are reset.
void MainDebug_AdFuncAlert::OnDestroyFixRewarVideo() {
    ADNormalMgr::ResetRV(true);
    ADNativeMgr::ResetRV();
}

// Goes through the facade for both video kinds, and also brings up the banner.
void MainDebug_AdFuncAlert::OnLoadAll() {
    ADMgr::LoadInter();
    ADMgr::LoadRV();
    ADMgr::ShowBanner();
}
void MainDebug_AdFuncAlert::OnLoadBanner() { ADNormalMgr::ShowBanner(); }
void MainDebug_AdFuncAlert::OnHideBanner() { ADNormalMgr::HideBanner(); }
// Passes the current time, so the refresh can be run without waiting for a new day.
void MainDebug_AdFuncAlert::OnDayRefresh() { ADData::Instance().RefreshData(TimeU::Now()); }

bool MainDebug_AdFuncAlert::isInterstitialLoaded() { return ADNormalMgr::IsInter_Loaded(); }
bool MainDebug_AdFuncAlert::isRewarVideoLoaded() { return ADNormalMgr::IsRV_Loaded(); }
bool MainDebug_AdFuncAlert::isNativeInterstitialLoaded() { return ADNativeMgr::IsInter_Loaded(); }
bool MainDebug_AdFuncAlert::isNativeRewarVideoLoaded() { return ADNativeMgr::IsRV_Loaded(); }
bool MainDebug_AdFuncAlert::isFixInterstitialLoaded() { return ADMgr::IsInter_Loaded(); }
bool MainDebug_AdFuncAlert::isFixRewarVideoLoaded() { return ADMgr::IsRV_Loaded(); }

}  // namespace vr
