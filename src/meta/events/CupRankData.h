// The cup rank's record.
#pragma once
#include <string>
#include <vector>
#include "app/save/BaseData.h"
#include "meta/events/Robot.h"

#include <cstdint>

namespace vr {

struct CupRankData : BaseData<CupRankData> {
    static constexpr const char* kKey = "R_CupRankData2";
    std::vector<Robot> robotList{};
    std::vector<int32_t> robotCupNumList{};
    std::vector<int64_t> robotGetCupTimeList{};
    // None, waiting to join, joined, waiting to pick the prize, picked.
    static constexpr int32_t kNone = 0, kWaitJoin = 1, kJoined = 2, kWaitPick = 3, kPicked = 4;
    int32_t status = 0;
    int32_t cupNum = 0;
    int64_t getCupTime = 0;
    int64_t lastGetCupTime = 0;
    int64_t roundEndTime = 0;
    bool hasAutoShowStartAlert = false;
    bool hasAutoShowAlert = false;
    bool hasGetJoinReward = false;
    // Restarts the simulated opponents after a load.
    void DoSomeThingAfterLoad();
    VR_SAVED_FIELDS(robotList, robotCupNumList, robotGetCupTimeList, status, cupNum, getCupTime, lastGetCupTime,
                    roundEndTime, hasAutoShowStartAlert, hasAutoShowAlert, hasGetJoinReward)
};

}  // namespace vr
