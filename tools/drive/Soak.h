// `velvetrow-drive soak`: a goal-seeking bot plays a range of levels under several seeds; after each move the board
// must settle with no lock or guest left and every piece drawn on its own cell, and nothing may log an error.
#pragma once
#include "app/App.h"

namespace vr {

struct SoakPlan {
    int firstLevel = 1;
    int lastLevel = 1;
    int seeds = 1;
};

// Prints a JSON line per level (`level`, `plays`, `wins`, `faults`, `moves_left_mean`) and a last summary line;
// each fault is also told on standard error. Returns 1 when there was any fault.
int RunSoak(const AppOptions& options, const SoakPlan& plan);

}  // namespace vr
