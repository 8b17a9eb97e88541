// Whether a moment of game time has come, for the board's deadlines written as one frame's game seconds plus a wait.
// Game seconds are floats of the time since the game began, so a wait of whole frames (0.1 s is six at 60 a second)
// ends on a frame whose seconds lie a rounding either side of the deadline, and which side hangs on how long the
// game has run: a device whose main screen waited 0.1 s longer at its launch (the low tiers' does) played a level a
// frame apart from the others and was paid otherwise. A deadline two float steps off counts as come: the frame's
// seconds and the deadline's sum are rounded once or twice each, while a wait that ends between two frames (0.267 s
// is 16.02 frames) still waits for the frame after it for the game's first half hour, where a fixed slack of a
// millisecond let such a wait end a frame early from the start.
#pragma once
#include <cmath>
#include <limits>

namespace vr {

inline bool DeadlineCome(float now, float deadline) {
    const float magnitude = std::abs(deadline);
    const float step = std::nextafter(magnitude, std::numeric_limits<float>::infinity()) - magnitude;
    return now > deadline - 2 * step;
}

}  // namespace vr
