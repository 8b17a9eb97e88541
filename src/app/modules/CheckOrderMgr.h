// The order in which the level-quit tip looks at the features the player would lose progress in: filled once a run.
#pragma once
#include "engine/base/Enum.h"

#include <vector>

namespace vr {

VR_ENUM(CheckOrderType, int32_t, None = 0, WinningStreak = 1, CollectPlane = 2, CollectRed = 3, WaterChallenge = 4,
        Merge = 5, BattlePass = 6, SuperColor = 7, CupRank = 8)

struct CheckOrderMgr {
    // Does nothing once it has run.
    static void Init();
    static std::vector<CheckOrderType>& quitTipCheckOrderList();
    static bool& hadInit();
};

}  // namespace vr
