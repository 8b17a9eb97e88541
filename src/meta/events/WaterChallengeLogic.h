// The water challenge's rules: whether the day's round is open, whether level results concern it, its refresh and
// its repair of a run whose level was cut off by a kill.
#pragma once
#include "app/modules/BaseLogic.h"

#include <cstdint>

namespace vr {

class WaterChallengeLogic : public BaseLogic<WaterChallengeLogic> {
    VR_COMPONENT(WaterChallengeLogic, BaseLogic<WaterChallengeLogic>)
public:
    // The activity is below this level closed, and its module is fetched from the second level number up.
    static constexpr int32_t kOpenAboveLevel = 24;
    static constexpr int32_t kDownloadAboveLevel = 19;

    // Switched on, past its level, downloaded, inside the season and inside the day's round.
    bool IsModuleOpen();
    // Whether a level's result concerns the challenge: a trusted clock, switched on, past its level, downloaded.
    bool IsReady();
    // The join window may pop up by itself (it has not yet).
    bool IsNeedAutoShowAlert();
    // Season and day upkeep; queues the module's download. Does nothing for a time below 1.
    void RefreshLogic(int64_t now);
    // An elapsed cool-down ends and lets the join window pop up again.
    void CheckStatus();
    // A level of the run left unfinished by a kill counts as lost.
    void DoSomeThingAfterLoad();
};

}  // namespace vr
