// The game's feature modules, the downloadable art packs and the seasonal themes. Pending rewards, entry buttons and
// download records are keyed by these numbers, so they are explicit and never reordered.
#pragma once
#include "engine/base/Enum.h"

#include <cstdint>

namespace vr {

VR_ENUM(ModuleType, int32_t, None = 0, Sign = 1, Spin = 2, Rate = 3, WinningStreak = 101, StageReward = 102,
        WaterChallenge = 104, Merge = 105, MergeSale = 106, BattlePass = 107, SuperColor = 108, NewFriendTask = 109,
        CupRank = 110, CumulativeWins = 111, RemoveAds = 201, NewbieSale = 202, WeekendSale = 203, StartLevel = 301)

// Art packs fetched after install. CoreHD is the shared high-resolution pack.
VR_ENUM(HDModuleType, int32_t, None = 0, CoreHD = 1, Demo = 1001, NewbieSale = 1002, WeekendGift = 1003,
        UnlockElement = 1004, NewFriendTask = 1005, CupRank = 1006, WaterChallenge = 9001, SuperColor = 9002,
        Merge = 9005, BattlePass = 9006)

// The theme of a seasonal activity's running season; it picks themed art folders and texts.
VR_ENUM(ActivityTheme, int32_t, None = 0, Halloween = 1, ThanksgivingDay = 2, Christmas = 3, BlackFriday = 4, Max = 5)

}  // namespace vr
