// Which ad network and unit serve each ad format.
#pragma once

namespace vr {

struct ADIDU {
    // Sets up the ad-unit channel lists.
    static void InitSelfMedConfig();
};

}  // namespace vr
