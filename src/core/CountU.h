// Sums of the player's counts: coins, stars, lives, items and the counts of reward texts. Counts come from reward
// texts, tables and saves, which may hold any number; a sum beyond the range of a count stops at that end instead of
// wrapping round to the other.
#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

namespace vr {

struct CountU {
    static int32_t Add(int32_t count, int64_t amount) {
        int64_t sum = 0;
        if (__builtin_add_overflow(static_cast<int64_t>(count), amount, &sum))
            sum = amount < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
        return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                        std::numeric_limits<int32_t>::max()));
    }
    static int32_t Subtract(int32_t count, int64_t amount) {
        return amount == std::numeric_limits<int64_t>::min() ? Add(Add(count, std::numeric_limits<int64_t>::max()), 1)
                                                             : Add(count, -amount);
    }
};

}  // namespace vr
