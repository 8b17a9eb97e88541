#include "services/ADMgr.h"

#include "engine/base/Log.h"

namespace vr {

ADMgr* ADMgr::Instance() {
    Unbuilt();
    return nullptr;  // no ad manager yet
}

}  // namespace vr
