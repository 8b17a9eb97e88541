#include "services/ADMgr.h"

#include "engine/base/Log.h"

namespace vr {

ADMgr* ADMgr::Instance() {
    Unbuilt();
    return nullptr;  // no ad manager yet
}

void ADMgr::InitUMP() { Unbuilt(); }
void ADMgr::InitSDK() { Unbuilt(); }
void ADMgr::HideBanner() { Unbuilt(); }

}  // namespace vr
