// Sound effects and music by address, honouring the player's sound and music switches.
#pragma once
#include <string_view>

namespace vr {

struct AudioMgr {
    static void PlaySound(std::string_view address);
    // Stops every sound but a playing button click.
    static void StopAllSound();
    // Releases the looping sounds and music tracks started since the last release.
    static void Release();
};

}  // namespace vr
