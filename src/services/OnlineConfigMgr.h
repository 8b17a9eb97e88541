// The online configuration: per-feature seasons, time windows and switches, asked of the makers' server. The last
// answer is kept as a data block.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>
#include <string>

namespace vr {

class OnlineConfigMgr : public BaseData<OnlineConfigMgr> {
public:
    static constexpr const char* kKey = "L_OnlineConfigMgr";
    // Asks the server when a new query is due; the answer is applied later.
    static void RequestServerConfig();
    // 1 January 2100, epoch ms.
    static constexpr int64_t kShippedSeasonEnd = 4'102'444'800'000;

    int32_t AD_Native_Open = 1;
    std::string LevelStepsInfo{};
    // The sample feature's season: its number (0 when none is configured) and its window, epoch ms.
    int32_t DemoOpenNo = 0;
    int64_t DemoOpenStartTime = 0;
    int64_t DemoOpenEndTime = 0;
    // The winning streak's and the super colour's seasons, and the switches that close them early. The shipped
    // answer runs one season of each that never ends.
    int32_t WinningStreakOpenNo = 1;
    int64_t WinningStreakOpenStartTime = 1;
    int64_t WinningStreakOpenEndTime = kShippedSeasonEnd;
    int32_t WinningStreakForceClose = 0;
    int32_t SuperColorOpenNo = 1;
    int64_t SuperColorOpenStartTime = 1;
    int64_t SuperColorOpenEndTime = kShippedSeasonEnd;
    int32_t SuperColorForceClose = 0;
    VR_SAVED_FIELDS(AD_Native_Open, LevelStepsInfo, DemoOpenNo, DemoOpenStartTime, DemoOpenEndTime, WinningStreakOpenNo,
                    WinningStreakOpenStartTime, WinningStreakOpenEndTime, WinningStreakForceClose, SuperColorOpenNo,
                    SuperColorOpenStartTime, SuperColorOpenEndTime, SuperColorForceClose)
};

}  // namespace vr
