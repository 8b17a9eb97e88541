// The level editor's overlays of the cells a bubble machine blows its bubbles onto.
#pragma once

namespace vr {

// Bubble machines.
struct BubbleMachineU {
    static void UpdateTargetArea_Edit();
    static void SetTargetAreaEnable(bool enable);
};

}  // namespace vr
