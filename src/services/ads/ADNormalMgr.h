// The normal ad slot: interstitials, rewarded videos and the banner through a waterfall of (network, unit) entries
// per format. A failed entry passes the request to the next; when all have failed the list is tried again after
// 5 s, then after 30 s, then given up. It times out loads that hang, drops ads kept loaded too long, keeps the last
// price the facade compares, counts shows, raises the ad events and gives time back to timed items after an ad.
// Its state is for the run and is not saved.
#pragma once
#include "engine/scene/Callback.h"
#include "services/ads/ADSlotReports.h"
#include "services/ads/ADTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

struct AdPaidValue;

class ADNormalMgr : public ADSlotReports<ADNormalMgr> {
public:
    static constexpr std::string_view kLogName = "Normal";
    static constexpr int64_t kLoadTimeOutMs = 180'000;
    static constexpr int64_t kLoadedExpiryMs = 3'300'000;

    struct Data {
        int gInter_SelfMedIndex = 0, gRV_SelfMedIndex = 0, gBanner_SelfMedIndex = 0;
        int64_t gInter_LastLoadStartTime = 0, gRV_LastLoadStartTime = 0;
        int64_t gInter_LastLoadOverTime = 0, gRV_LastLoadOverTime = 0;
        int gInter_FailCount = 0, gRV_FailCount = 0;
        double gInter_LastPrice = 0, gRV_LastPrice = 0;
        OwnedCallback<> gInter_OnCloseAction;
        OwnedCallback<> gRV_OnRewardAction;
        // Runs when the video on screen has gone, with or without its reward.
        OwnedCallback<> gRV_OnCloseAction;
        int64_t gInter_LastOpenTime = 0, gRV_LastOpenTime = 0;
        std::vector<int> endlessTimeItemVec_InterOpen, endlessTimeItemVec_VideoOpen;
        bool gBanner_IsLogicShowing = true;
        bool gBanner_IsRealShowing = false;
        bool gBanner_SelfMedAdPollOpen = true;
        AdBannerView gBanner_Main;
        AdBannerView gBanner_Second;
        bool hadPrintEnvCheckLog = false;
    };
    static Data& State();

    // Once a frame after the networks have started: time-outs, then expiries.
    static void Update();
    static void LoadInter();
    static void LoadRV();
    static void LoadInter_Delay(float seconds);
    static void LoadRV_Delay(float seconds);
    static bool IsInter_Loading();
    static bool IsRV_Loading();
    static bool IsInter_Loaded();
    static bool IsRV_Loaded();
    // False when nothing could be shown (and a load is asked for); the action runs at the close.
    static bool ShowInter(const std::string& eventName, OwnedCallback<> closeAction);
    static bool ShowRV(const std::string& eventName, OwnedCallback<> rewardAction, OwnedCallback<> closeAction);
    static void ResetInter(bool resetSelfMed);
    static void ResetRV(bool resetSelfMed);
    static void ShowBanner();
    static void HideBanner();
    static void RemoveBanner_Iap();
    static void DestroyBanner();

    // What the networks' adapters report, on the main thread, beside the reports both slots take alike.
    static void OnInter_LoadSuccess(ADChannel channel);
    static void OnInter_LoadFail(ADChannel channel, const std::string& errorMsg);
    static void OnInter_Close(ADChannel channel);
    static void OnRV_LoadSuccess(ADChannel channel);
    static void OnRV_LoadFail(ADChannel channel, const std::string& errorMsg);
    static void OnRV_Close(ADChannel channel);
    static void OnBanner_LoadSuccess(ADChannel channel);
    static void OnBanner_LoadFail(ADChannel channel, const std::string& errorMsg);
    static void OnBanner_Paid(ADChannel channel, const AdPaidValue& value);
    static void OnBanner_Destroy();
};

}  // namespace vr
