// The driver's player: it finds the swaps on the board that line up pieces and picks the one that does most for the
// level's open goals, so that autoplay and soak play like someone trying to win.
#pragma once
#include <cstdint>
#include <random>
#include <vector>

namespace vr {

class LevelConfig;

struct BotSwap {
    int row = 0, col = 0, row2 = 0, col2 = 0;
    int score = 0;
    bool tap = false;  // a tap on the first cell's special, not a swap
};

// Every swap of two neighbouring pieces that lines up three of a colour or squares four, top left first, with its
// score: the pieces it lines up, and more for each open goal it would clear or hit beside the line. Pieces held in
// their cells match where they stand, as the game matches them.
std::vector<BotSwap> LineSwaps(const LevelConfig& level);

// What a player does with the specials on the board: two side by side swapped together, one swapped with a
// neighbouring piece it fires with, or one tapped; pairs first, then swaps, then taps.
std::vector<BotSwap> SpecialMoves(const LevelConfig& level);

// The move a tutorial step on the board asks for, as a player following it makes it: a swap of its two cells, or a
// tap on its one. False while no such step is up.
bool GuidedMove(BotSwap& out);
// A tutorial step has been chosen but its board step is not up yet (it waits for the board to settle and shows a
// moment later): a player waits for it rather than play a move it would refuse.
bool GuideStepPending();

// The best of the line swaps and the special moves; among equals the random source chooses. False when there is none.
bool ChooseSwap(const LevelConfig& level, std::mt19937& random, BotSwap& out);

}  // namespace vr
