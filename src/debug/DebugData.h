// The developer build's run-time switches. The screen size that the resolution panel picks is kept here and never
// stored; the stored switches come with the save's debug block.
#pragma once

namespace vr {

struct DebugData {
    // A design screen chosen in the developer build; 0 or below means none.
    static inline int DebugScreenWidth = 0;
    static inline int DebugScreenHeight = 0;
};

}  // namespace vr
