// The ad manager: mediation of banner, interstitial and rewarded ads.
#pragma once

namespace vr {

class ADMgr {
public:
    // The manager once made, else null.
    static ADMgr* Instance();
};

}  // namespace vr
