// Tells the player, once a run, that this run's progress cannot be kept because the data folder could not be written
// at start (read-only, full or unusable), and why. The game plays on in memory.
#pragma once

namespace vr {

struct SaveProblemNotice {
    // Opens the message dialog when the save lives in memory and the player has not been told yet.
    static void ShowIfAny();
};

}  // namespace vr
