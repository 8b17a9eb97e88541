// The winning streak's rules: the season and the open state, the count kept in step with them, and the level-start
// boosters of the streak's stage.
#pragma once
#include "app/modules/BaseLogic.h"

#include <cstdint>

namespace vr {

class WinningStreakLogic : public BaseLogic<WinningStreakLogic> {
    VR_COMPONENT(WinningStreakLogic, BaseLogic<WinningStreakLogic>)
public:
    // The stages, each with its row of the WinningStreak table; a longer run stays at the last.
    static constexpr int32_t kMaxStage = 3;
    // A stage gives two to four boosters: the fly-in has a layout for each of those counts.
    static constexpr int32_t kMinBoosters = 2;
    static constexpr int32_t kMaxBoosters = 4;

    // Does nothing for a time below 1.
    void RefreshLogic(int64_t now);
    void Init();
    // Open: a count below 0 becomes 0; closed: the count becomes -1. Saved when it changes.
    void CheckStatus();
    // Switched on, the highest unlocked level at least 31, and inside the season.
    bool IsModuleOpen() const;
    // The level's start boosters from the stage the count has reached; none below stage 1 or for a stage whose
    // row is missing or unreadable (logged).
    void SetWinningStreakRewards();
};

}  // namespace vr
