// The player's side of the cup rank: cups won, the time the first ones count from, and the gift picture of a rank.
#pragma once
#include <cstdint>

namespace vr {

struct CupRankU {
    // Adds the player's cups; the round's first ones enter the player, with the round's first opponents.
    static void AndMyCup(int32_t cupNum);
    // One millisecond after an opponent that started with one cup (or 1, ahead of everybody), drawn with the latest
    // ones likeliest, so that the player starts close behind one of them.
    static int64_t GetFirstCupTime();
    // The gift picture of a 0-based rank: 6, 5, 4 for the first three, 2 for the rest of the top ten, else 0.
    static int32_t GetGiftIconId(int32_t rankIndex);
};

}  // namespace vr
