// Tells the player, once, that the save on the device was damaged: it was kept aside and a new game begun, and a
// sign-in finds the save the account keeps in the cloud. The notice's button opens the settings' sign-in window.
#pragma once
#include <functional>

namespace vr {

struct DamagedSaveNotice {
    // Opens the notice when this run set a damaged save aside and the player has not been told yet, and runs `then`
    // when the player closes it without signing in. False, running nothing, when there is nothing to tell or no
    // window can open.
    static bool ShowIfAny(const std::function<void()>& then = {});
};

}  // namespace vr
