// Whether a moment of game time has come, for the board's deadlines written as one frame's game seconds plus a wait.
// Game seconds are floats of the time since the game began, so a wait of whole frames (0.1 s is six at 60 a second)
// ends on a frame whose seconds lie a rounding either side of the deadline, and which side hangs on how long the
// game has run: a device whose main screen waited 0.1 s longer at its launch (the low tiers' does) played a level a
// frame apart from the others and was paid otherwise. A deadline less than a millisecond off counts as come: far
// below a frame, far above the rounding of a game's first hour.
#pragma once

namespace vr {

constexpr float kDeadlineSlack = 1e-3f;

constexpr bool DeadlineCome(float now, float deadline) { return now > deadline - kDeadlineSlack; }

}  // namespace vr
