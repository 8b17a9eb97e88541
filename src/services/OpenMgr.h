// Whether the online configuration lets each seasonal activity and offer open at all: this client version is one
// the activities support, and the activity's switch has not closed it. The activity's own logic then applies its
// season window and level conditions. Each call reads the record as it stands, so a new answer counts at once.
#pragma once

namespace vr {

struct OpenMgr {
    static bool IsSupportActivityVersion();
    static bool IsDemoOpen();
    static bool IsDailySignOpen();
    static bool IsWinningStreakOpen();
    static bool IsNewFriendTaskOpen();
    static bool IsCollectionOpen();
    static bool IsWaterChallengeOpen();
    static bool IsBattlePassOpen();
    static bool IsMergeOpen();
    static bool IsSuperColorOpen();
    static bool IsCupRankOpen();
    static bool IsNewbieSaleOpen();
    static bool IsWeekendSaleOpen();
};

}  // namespace vr
