// The cup rank's record.
#pragma once
#include <string>
#include <vector>
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct CupRankData : BaseData<CupRankData> {
    static constexpr const char* kKey = "R_CupRankData2";
    std::vector<std::string> robotList{};
    std::vector<int32_t> robotCupNumList{};
    std::vector<int64_t> robotGetCupTimeList{};
    // 2 once the player has joined the running tournament.
    int32_t status = 0;
    // Restarts the simulated opponents after a load.
    void DoSomeThingAfterLoad();
    VR_SAVED_FIELDS(robotList, robotCupNumList, robotGetCupTimeList, status)
};

}  // namespace vr
