// The cup rank's opponents over a round: who joins with the player and later, the cups their timetables win, and
// their lines of the ranking.
#pragma once
#include "meta/events/CupRankLogic.h"

#include <cstdint>
#include <vector>

namespace vr {

struct CupRankRobotU {
    // An opponent's timetable covers three days from its making, longer than any round.
    static constexpr int64_t kRobotTimetableMs = 259'200'000;

    // The opponents that join with the player: 2 to 49 of them, as the round's first cups are won.
    static void InitRobot();
    // Up to num opponents joining at addTime, as long as fewer than 49 are present; moves the opponents' counted
    // time to addTime in any case.
    static void AddRobot(int32_t num, int64_t addTime);
    // One more opponent for every 12 seconds since the last joined, up to 49.
    static void CheckAutoAddRobot();
    // A cup for every win of each opponent's timetable since the last count.
    static void RefreshRobotCupNum();
    static std::vector<CupRankInfo> GetRobotCupRankInfo();
    // 1 to 3 cups, mostly 1.
    static int32_t GetInitCupNum();
    // A profile from the picker of the player's join level.
    static int32_t GetRandomLevel();

private:
    static void AddRobotUnsaved(int32_t num, int64_t addTime);
};

}  // namespace vr
