/*
 * Saves to the device when the app is paused and schedules a delayed notification and module
 * refresh when it returns, ignoring both events during launch or sign-in.
 */
#include "app/shell/ApplicationMgr.h"

#include "app/GameMgr.h"
#include "app/modules/ModuleMgr.h"
#include "app/save/DataMgr.h"
#include "core/ObserverMgr.h"
#include "core/TimeU.h"
#include "engine/base/Log.h"
#include "ui/tween/LTweenU.h"

namespace vr {

VR_REGISTER_COMPONENT(ApplicationMgr)
VR_REGISTER_COMPONENT(ResMgr)

void ApplicationMgr::OnApplicationPause(bool paused) {
    if (!GameMgr::isLaunchProgressFinish() || GameMgr::isRequiringLogin()) return;
    // With a sign-in result at 100 s, events before 102 s are dropped, pauses and returns alike.
    if (GetWorld().Clock().time < GameMgr::requiringLoginResultTime() + kAfterLoginSeconds) return;
    if (paused) {
        Log::Info("app enter background");
        int64_t start = TimeU::Now();
        DataMgr::SaveAll_ToLocal();
        Log::Info("cost time: {}", TimeU::Distance(start));
        return;
    }
    OnResume();
}

void ApplicationMgr::OnResume() {
    Log::Info("app enter foreground");
    LTweenU::DelayCall(&GetNode(), kResumeDelay, [] { ObserverMgr::Notify("Pause_BackAfterOpenWebview"); });
    if (GameMgr::isAppInBackgroundByADorIap()) {
        // Cleared here so that only this one return skips the refresh; the notification above is
        // already scheduled.
        GameMgr::isAppInBackgroundByADorIap() = false;
        return;
    }
    LTweenU::DelayCall(&GetNode(), kResumeDelay, [] {
        if (DataMgr::IsLoadDataFinish()) ModuleMgr::RefreshModule();
    });
}

}  // namespace vr
