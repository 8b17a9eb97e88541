#include "services/ADU.h"

#include "core/ScreenU.h"
#include "engine/base/Log.h"

namespace vr {

bool ADU::IsMatchAdShowEnv_Banner() {
    Unbuilt();
    return false;  // no ads yet, so never a banner
}

// The board and the main screen's side columns shrink to leave room for a banner.
VR_ANSWER(ScreenU::bannerLayout, &ADU::IsMatchAdShowEnv_Banner)

}  // namespace vr
