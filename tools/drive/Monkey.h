// `velvetrow-drive monkey`: random taps, drags, Back presses, pauses, restarts and clock jumps over the whole game.
// It fails on the first logged error, and on a screen that takes no input: one where, for a minute of game time,
// nothing the monkey does is heard (no click, drag or Back reaches anything, and the scene, windows and moves stay
// as they are).
#pragma once

namespace vr {

class DriveSession;

struct MonkeyPlan {
    int steps = 20000;
    // Steps between lines of progress on standard error; 0 for none.
    int reportEvery = 1000;
    // When above 0, the monkey plays a player who has unlocked this level (1500 is past every activity's gate): once
    // the first launch is over the level is reached and the game launched again on that save, as the player's next
    // start finds it.
    int reach = 0;
};

// Prints one JSON line (`steps`, `game_seconds`, `restarts`, `scenes`, `windows`, `faults`, `seconds`) and tells the
// fault, with the last steps before it, on standard error. Returns 1 on a fault.
int RunMonkey(DriveSession& session, unsigned seed, const MonkeyPlan& plan);

}  // namespace vr
