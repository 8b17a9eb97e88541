// Sound effects and music by address, honouring the player's sound and music switches.
#pragma once
#include <string_view>

namespace vr {

struct AudioMgr {
    static void PlaySound(std::string_view address);
};

}  // namespace vr
