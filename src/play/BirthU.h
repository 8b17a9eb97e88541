// The timing of the pieces an entrance spawns in a stream: the n-th piece of a stream (its birth slot) is born with
// the speed a piece has after falling n cells from rest, and the entrance waits for the time such a piece needs to
// cross one more cell, plus the drop interval. A stream of spawned pieces therefore falls like a column that was
// already on the board.
#pragma once

namespace vr {

struct BirthU {
    // The time to cover distance s from speed v0 under acceleration g, the speed capped at vMax.
    static float GetTime(float v0, float vMax, float g, float s);
    // The time a piece that has fallen birthIndex cells from rest needs for one more cell.
    static float GetFadeInTime(int birthIndex);
    // The wait after a birth in slot birthIndex before the entrance may spawn again.
    static float GetNextBirthDuretion(int birthIndex);
    // The speed a piece is born with in slot birthIndex.
    static float GetBirthSpeed(int birthIndex);
    // Forgets the computed slots, so that timings follow tuned fall constants.
    static void ClearCatch();
};

}  // namespace vr
