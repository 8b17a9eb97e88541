// Cached timed waits, so that a level's hot code (combos, goal flights, effects) reuses one wait object per
// duration instead of making one for every pause. Outside a level the tables are empty and every request makes a
// new wait.
#pragma once
#include "engine/scene/Routine.h"

#include <memory>

namespace vr {

class WaitForSecondsU {
public:
    using Wait = std::shared_ptr<const RoutineWait>;

    // Fills the tables: 0..99 frames, and seconds 0.00..9.99, 0.000..0.999 and n/60 for n in 0..99.
    static void Init();
    static void Dispose();
    // The cached wait of frame/60 s, or a new one that is not kept.
    static Wait GetWaitByFrameCount(int frame);
    // The cached wait whose key equals time exactly, or a new one that is not kept.
    static Wait GetWaitByTime(float time);
};

}  // namespace vr
