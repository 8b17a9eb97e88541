// Going to the background and coming back: the save is written on the way out and every feature refreshed on the
// way back, once start-up has reached the main scene and no sign-in or full-screen ad caused the pause.
#pragma once
#include "core/MonoSingleton.h"

namespace vr {

class ApplicationMgr : public MonoSingleton<ApplicationMgr> {
    VR_COMPONENT(ApplicationMgr, MonoSingleton<ApplicationMgr>)
public:
    // A pause this soon after a sign-in answered belongs to the sign-in.
    static constexpr float kAfterLoginSeconds = 2.0f;
    static constexpr float kResumeDelay = 0.1f;

protected:
    void OnApplicationPause(bool paused) override;

private:
    void OnResume();
};

// The scenes' resource holder; it has no behaviour of its own.
class ResMgr : public MonoSingleton<ResMgr> {
    VR_COMPONENT(ResMgr, MonoSingleton<ResMgr>)
};

}  // namespace vr
