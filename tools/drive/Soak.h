// `velvetrow-drive soak`: a goal-seeking bot plays a range of levels under several seeds; after each move the board
// must settle with no lock or guest left and every piece drawn on its own cell, and nothing may log an error.
#pragma once
#include "app/App.h"

#include <string>
#include <vector>

namespace vr {

struct SoakPlan {
    // Shipped level numbers and level file addresses, played in this order.
    std::vector<std::string> levels;
    int seeds = 1;
    // Plays every level with this many moves in place of its own when above 0, so that how many moves each win took
    // can be read off one run: a level tuned to N moves wins exactly the plays that won within N.
    int moves = 0;
    // Plays each shipped level as a player who has unlocked it (the game launched again on that save), so that the
    // activities whose gates the level passes count the play as they count a player's. A level that brings a new
    // piece opens its unlock window over the board first, which the soak taps away as a player would.
    bool reached = false;
    // Makes every new player one of this layout group (0 or 1) of the first levels, as though its draw had landed
    // there, so that a release driver plays a level with a second layout by its number in that layout alone; -1
    // leaves each player its own draw, as a release build's players have.
    int layoutGroup = -1;

    // Reads "1-100", "7", "levels/examples/Coins" or a comma-separated list of them; false on anything else.
    bool ParseLevels(const std::string& text);
};

// Prints a JSON line per level (`level`, `difficulty`, `moves`, `plays`, `wins`, `faults`, `moves_left_mean`, and
// `won_in`: the moves each seed's win took, in seed order, 0 for a play that was lost) and a last summary line; each
// fault is also told on standard error. Returns 1 when there was any fault.
int RunSoak(const AppOptions& options, const SoakPlan& plan);

}  // namespace vr
