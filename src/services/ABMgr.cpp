#include "services/ABMgr.h"

#include "engine/base/Log.h"

namespace vr {

int32_t ABMgr::GetLevelTest_01Group() {
    Unbuilt();
    return 0;
}

}  // namespace vr
