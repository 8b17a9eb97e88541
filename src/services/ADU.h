// Ad rules that other features ask about.
#pragma once

namespace vr {

struct ADU {
    // Banners may be shown to this player: ads are not removed, the device may show banners, and the highest
    // unlocked level is above 3.
    static bool IsMatchAdShowEnv_Banner();
};

}  // namespace vr
