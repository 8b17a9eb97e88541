// Sums of the player's counts (coins, stars, lives, items, the counts of reward texts) and of the end times of timed
// rewards. They come from reward texts, tables and saves, which may hold any number; a sum beyond the range stops at
// that end instead of wrapping round to the other.
#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

namespace vr {

struct CountU {
    static int32_t Add(int32_t count, int32_t amount) { return Clamp(int64_t{count} + amount); }
    static int32_t Subtract(int32_t count, int32_t amount) { return Clamp(int64_t{count} - amount); }
    // An end time (epoch ms) moved on by a span, as when timed rewards add up.
    static int64_t AddMs(int64_t time, int64_t ms) {
        int64_t sum = 0;
        if (__builtin_add_overflow(time, ms, &sum))
            return ms < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
        return sum;
    }

private:
    // Two counts always sum within 64 bits; only the count's own range can be passed.
    static int32_t Clamp(int64_t sum) {
        return static_cast<int32_t>(
            std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    }
};

}  // namespace vr
