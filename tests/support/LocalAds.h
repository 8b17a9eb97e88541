// The ad layer of a running game over the local ad service: the ad manager on the launch node, the waterfall built,
// the networks started and their first interstitial and video loaded. The native slot stays off unless asked for,
// so that a test meets the normal slot alone.
#pragma once
#include "engine/assets/Templates.h"
#include "engine/scene/World.h"
#include "services/OnlineConfigMgr.h"
#include "services/ads/ADIDU.h"
#include "services/ads/ADMgr.h"
#include "support/TestApp.h"

namespace vr::test {

inline bool StartLocalAds(TestApp& app, bool native = false) {
    OnlineConfigMgr::Instance().AD_Native_Open = native ? 1 : 0;
    World& world = app.GetEngine().GetWorld();
    if (!app.GetEngine().GetTemplates().InstantiateNow("ui/ads/ADMgr", &world.PersistentRoot())) return false;
    ADIDU::InitSelfMedConfig();
    ADMgr::InitSDK();
    app.Seconds(2);
    return ADMgr::IsRV_Loaded();
}

}  // namespace vr::test
