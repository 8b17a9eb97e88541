// The developer's window for driving the ads by hand: it loads, shows and destroys interstitials and rewarded
// videos on each of the three ways in (the networks' waterfall, the native slot and the facade that chooses between
// them), shows and hides the banner, runs the ad counters' day refresh, and every frame greys the show buttons of
// the ways that have nothing ready. A release build closes it as it opens.
#pragma once
#include "engine/text/Label.h"
#include "ui/BaseAlert.h"

namespace vr {

class MainDebug_AdFuncAlert : public BaseAlert {
    VR_COMPONENT(MainDebug_AdFuncAlert, BaseAlert)
public:
    Ref<Label> playInterText;
    Ref<Label> playRVText;
    Ref<Label> playNativeInterText;
    Ref<Label> playNativeRVText;
    Ref<Label> playFixInterText;
    Ref<Label> playFixRVText;
    VR_FIELDS(playInterText, playRVText, playNativeInterText, playNativeRVText, playFixInterText, playFixRVText)
    VR_HANDLERS(OnLoadInterstitial, OnLoadNativeInterstitial, OnLoadFixInterstitial, OnLoadRewarVideo,
                OnLoadNativeRewarVideo, OnLoadFixRewarVideo, OnPlayInterstitial, OnPlayNativeInterstitial,
                OnPlayFixInterstitial, OnPlayRewarVideo, OnPlayNativeRewarVideo, OnPlayFixRewarVideo,
                OnDestroyInterstitial, OnDestroyNativeInterstitial, OnDestroyFixInterstitial, OnDestroyRewarVideo,
                OnDestroyNativeRewarVideo, OnDestroyFixRewarVideo, OnLoadAll, OnLoadBanner, OnHideBanner, OnDayRefresh)
public:
    void OnLoadInterstitial();
    void OnLoadNativeInterstitial();
    void OnLoadFixInterstitial();
    void OnLoadRewarVideo();
    void OnLoadNativeRewarVideo();
    void OnLoadFixRewarVideo();
    void OnPlayInterstitial();
    void OnPlayNativeInterstitial();
    void OnPlayFixInterstitial();
    void OnPlayRewarVideo();
    void OnPlayNativeRewarVideo();
    void OnPlayFixRewarVideo();
    void OnDestroyInterstitial();
    void OnDestroyNativeInterstitial();
    void OnDestroyFixInterstitial();
    void OnDestroyRewarVideo();
    void OnDestroyNativeRewarVideo();
    void OnDestroyFixRewarVideo();
    void OnLoadAll();
    void OnLoadBanner();
    void OnHideBanner();
    void OnDayRefresh();

    static bool isInterstitialLoaded();
    static bool isRewarVideoLoaded();
    static bool isNativeInterstitialLoaded();
    static bool isNativeRewarVideoLoaded();
    static bool isFixInterstitialLoaded();
    static bool isFixRewarVideoLoaded();

protected:
    void Start() override;
    void Update(float dt) override;
};

}  // namespace vr
