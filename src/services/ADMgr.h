// The ad manager: mediation of banner, interstitial and rewarded ads.
#pragma once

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
};

}  // namespace vr
