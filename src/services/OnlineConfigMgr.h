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

    int32_t AD_Native_Open = 1;
    std::string LevelStepsInfo{};
    // The sample feature's season: its number (0 when none is configured) and its window, epoch ms.
    int32_t DemoOpenNo = 0;
    int64_t DemoOpenStartTime = 0;
    int64_t DemoOpenEndTime = 0;
    VR_SAVED_FIELDS(AD_Native_Open, LevelStepsInfo, DemoOpenNo, DemoOpenStartTime, DemoOpenEndTime)
};

}  // namespace vr
