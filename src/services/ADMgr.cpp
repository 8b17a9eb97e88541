#include "services/ADMgr.h"

#include "core/ScreenU.h"
#include "engine/base/Log.h"

namespace vr {

ADMgr* ADMgr::Instance() {
    Unbuilt();
    return nullptr;  // no ad manager yet
}

// The side columns of the main screen are sized once the ad manager stands.
VR_ANSWER(ScreenU::adsReady, [] { return ADMgr::Instance() != nullptr; })

void ADMgr::InitUMP() { Unbuilt(); }
void ADMgr::InitSDK() { Unbuilt(); }
void ADMgr::HideBanner() { Unbuilt(); }

}  // namespace vr
