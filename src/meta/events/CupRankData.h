// The cup rank's record: the season, the current round's window and state, the player's cups, and the round's
// opponents with their cups and the times they won them.
#pragma once
#include "app/save/BaseData.h"
#include "meta/events/Robot.h"
#include "services/SeasonRecord.h"

#include <cstdint>
#include <vector>

namespace vr {

// Where a round stands for the player, saved as its number: a fresh record, a round running that the player has not
// entered, entered (cups won), the round over with its reward waiting, the reward collected.
struct CupRankStatus {
    static constexpr int32_t None = 0, WaitJoin = 1, Joined = 2, WaitPick = 3, Picked = 4;
};

struct CupRankData : BaseData<CupRankData>, SeasonRecord {
    static constexpr const char* kKey = "R_CupRankData2";
    // The most opponents a round holds.
    static constexpr size_t kMaxRobots = 49;

    int32_t status = CupRankStatus::None;
    int32_t cupNum = 0;
    // When the player last won cups (epoch ms); an earlier time ranks first among equal cups.
    int64_t getCupTime = 0;
    // The getCupTime the main screen last showed.
    int64_t lastGetCupTime = 0;
    // The highest unlocked level when the player joined: it chooses the opponents' profiles.
    int32_t joinLevel = 0;
    bool hasAutoShowStartAlert = false;
    bool hasAutoShowAlert = false;
    bool hasGetJoinReward = false;
    std::vector<Robot> robotList{};
    // The opponents' wins up to this time are counted.
    int64_t robotLastRefreshTime = 0;
    // Parallel to robotList.
    std::vector<int32_t> robotCupNumList{};
    std::vector<int64_t> robotGetCupTimeList{};
    int64_t lastAddRobotTime = 0;
    // The end of the period for which the current round was started.
    int64_t lastRoundRefreshTime = 0;
    int64_t roundStartTime = 0;
    int64_t roundEndTime = 0;
    // A tester's offset (ms) shown by the ranking window's hidden debug line.
    int64_t robotDebugTime = 0;

    // Takes the season, turns an entered round that has ended into a waiting reward, and starts the round of the
    // week's current period once the last one is over and collected.
    void RefreshData(int64_t now);
    // Clears the round's progress, opponents and pop-up flags (the season and the round window stay), and saves.
    void ResetData(int64_t now);
    // After loading: mends opponents without a profile or a seed and lists that fell out of step with them, and
    // rebuilds every opponent's timetable.
    void DoSomeThingAfterLoad();

    VR_SAVED_FIELDS(openNo, startTime, endTime, status, cupNum, getCupTime, lastGetCupTime, joinLevel,
                    hasAutoShowStartAlert, hasAutoShowAlert, hasGetJoinReward, robotList, robotLastRefreshTime,
                    robotCupNumList, robotGetCupTimeList, lastAddRobotTime, lastRoundRefreshTime, roundStartTime,
                    roundEndTime, robotDebugTime)
};

}  // namespace vr
