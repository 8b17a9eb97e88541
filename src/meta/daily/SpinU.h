// The spin wheel's draw: a weighted pick among the slots a player of this level may win, with the jackpot forced
// after a long run without one; and the pictures of the slots.
#pragma once
#include <cstdint>
#include <string>

namespace vr {

struct SpinU {
    // Misses after which the jackpot comes: before the first one, and between later ones.
    static constexpr int32_t kFirstJackpotAfter = 5;
    static constexpr int32_t kNextJackpotAfter = 49;
    static constexpr int kMaxRedraws = 101;

    // The slot drawn, 1 to 8.
    static int32_t RandomItemId();
    // Whether a player of the highest unlocked level may win the slot.
    static bool checkRewardIdEnabled(int32_t rewardIndex);
    // The slot icon's picture: the item's icon, its "Endless" look for lives given as time.
    static std::string GetRewardsIcon(int32_t itemId, int64_t itemTime);
};

}  // namespace vr
