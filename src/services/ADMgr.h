// The ad manager: mediation of banner, interstitial and rewarded ads.
#pragma once
#include "engine/scene/Callback.h"

#include <string>

namespace vr {

class ADMgr {
public:
    // The manager once made, else null.
    static ADMgr* Instance();
    // Ad consent; runs once.
    static void InitUMP();
    // Starts the ad networks; runs once.
    static void InitSDK();
    static void HideBanner();
    static void ShowBanner();
    // Asks the networks to have an interstitial and a rewarded ad ready.
    static void LoadITRV();
    static bool IsRV_Loaded();
    static bool IsIN_Loaded();
    // Shows a rewarded ad; onReward runs once it pays out, onClose when it has gone (with or without a reward).
    static void ShowRV(const std::string& placement, OwnedCallback<> onReward, OwnedCallback<> onClose = {});
    // An interstitial whatever the pacing; onClose runs when it has gone.
    static void ShowInter_Force(const std::string& placement, OwnedCallback<> onClose = {});
    // An interstitial unless the pacing or the device rules decline it.
    static void ShowInter_CheckRemove(const std::string& placement);
    // Pacing points towards the next interstitial.
    static void AddInter_Exp(int points);
    static bool IsNeedShowInter_ByExp();
};

}  // namespace vr
