// The native ad slot: one interstitial and one rewarded video from the app's own ad classes, with fixed units and
// no waterfall or retries. It times out hanging loads, drops ads kept too long, keeps the last price, counts shows,
// raises the ad events and gives time back to timed items, as the normal slot does. Only while the native slot is
// on does it load, reset or schedule anything.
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

class ADNativeMgr : public ADSlotReports<ADNativeMgr> {
public:
    static constexpr std::string_view kLogName = "Native";
    struct Data {
        int64_t gInter_LastLoadStartTime = 0, gRV_LastLoadStartTime = 0;
        int64_t gInter_LastLoadOverTime = 0, gRV_LastLoadOverTime = 0;
        double gInter_LastPrice = 0, gRV_LastPrice = 0;
        OwnedCallback<> gInter_OnCloseAction;
        OwnedCallback<> gRV_OnRewardAction;
        OwnedCallback<> gRV_OnCloseAction;
        int64_t gInter_LastOpenTime = 0, gRV_LastOpenTime = 0;
        std::vector<int> endlessTimeItemVec_InterOpen, endlessTimeItemVec_VideoOpen;
    };
    static Data& State();

    static void Update();
    static void LoadInter();
    static void LoadRV();
    static void LoadInter_Delay(float seconds);
    static void LoadRV_Delay(float seconds);
    static bool IsInter_Loading();
    static bool IsRV_Loading();
    static bool IsInter_Loaded();
    static bool IsRV_Loaded();
    static bool ShowInter(const std::string& eventName, OwnedCallback<> closeAction);
    static bool ShowRV(const std::string& eventName, OwnedCallback<> rewardAction, OwnedCallback<> closeAction);
    static void ResetInter();
    static void ResetRV();

    // What the native adapter reports, on the main thread, beside the reports both slots take alike.
    static void OnInter_LoadSuccess(ADChannel channel);
    static void OnInter_LoadFail(ADChannel channel, const std::string& errorMsg);
    static void OnInter_Close(ADChannel channel);
    static void OnRV_LoadSuccess(ADChannel channel);
    static void OnRV_LoadFail(ADChannel channel, const std::string& errorMsg);
    static void OnRV_Close(ADChannel channel);
};

}  // namespace vr
