#include "services/ADU.h"

#include "engine/base/Log.h"

namespace vr {

bool ADU::IsMatchAdShowEnv_Banner() {
    Unbuilt();
    return false;  // no ads yet, so never a banner
}

}  // namespace vr
