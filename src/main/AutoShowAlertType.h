// The kinds of pop-up the main screen may owe the player on a visit, in the order they are looked at.
#pragma once
#include "engine/base/Enum.h"

#include <cstdint>

namespace vr {

VR_ENUM(AutoShowAlertType, int32_t, None = 0, ItemUnlock = 1, StageReward = 2, ActivityJumpItem = 3, StartStory = 4,
        FinishStory = 5, DressGuide = 6, BattlePassGuide = 7, SignAlert = 8, RateAlert = 9, StageRewardStartAlert = 10,
        WaterChallengeStartAlert = 11, WaterChallengeAlert = 12, MergeStartAlert = 13, MergeAlert = 14,
        SuperColorStartAlert = 15, SuperColorActived = 16, BattlePassPaidRewards = 17, BattlePassItems = 18,
        BattlePassFinishAlert = 19, NewFriendTaskAlert = 20, NewFriendTaskAlert_Level5 = 21, CupRankStartAlert = 22,
        CupRankAlert_Start = 23, CupRankJoinReward = 24, CupRankAlert_Finish = 25, SpinAlert = 26, RemoveAdsAlert = 27,
        NewbieSaleAlert = 28, WeekendSaleAlert = 29, MergeSaleAlert = 30, PopupActivity = 31, AutoStartLevel = 32,
        AutoShowFinish = 33)

}  // namespace vr
