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
void ADMgr::ShowBanner() { Unbuilt(); }
void ADMgr::LoadITRV() { Unbuilt(); }

// With no ad manager, no ad is ever ready and nothing shows.
bool ADMgr::IsRV_Loaded() {
    Unbuilt();
    return false;
}

bool ADMgr::IsIN_Loaded() {
    Unbuilt();
    return false;
}

void ADMgr::ShowRV(const std::string&, OwnedCallback<>, OwnedCallback<>) { Unbuilt(); }
void ADMgr::ShowInter_Force(const std::string&, OwnedCallback<>) { Unbuilt(); }
void ADMgr::ShowInter_CheckRemove(const std::string&) { Unbuilt(); }
void ADMgr::AddInter_Exp(int) { Unbuilt(); }

bool ADMgr::IsNeedShowInter_ByExp() {
    Unbuilt();
    return false;
}

}  // namespace vr
