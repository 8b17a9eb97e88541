// The online switches of the features: whether this version supports a feature and the online configuration has
// not closed it.
#pragma once

namespace vr {

struct OpenMgr {
    static bool IsDemoOpen();
    static bool IsWaterChallengeOpen();
    // The online configuration has not closed the feature.
    static bool IsWinningStreakOpen();
    static bool IsSuperColorOpen();
};

}  // namespace vr
