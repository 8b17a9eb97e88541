// The game's running values that several screens share: the life cap in force and the coin count the coin bar shows.
#pragma once
#include "core/ModuleTypes.h"

#include <cstdint>
#include <string>

namespace vr {

struct GameMgr {
    // Five, and three more while the battle pass's extra-lives effect lasts.
    static int32_t LifeMaxCount();
    // The coin count the coin bar shows; it trails the real count while coins fly in.
    static int32_t& currShowCoinCount();
    // Records the counts the bars start from after the save was replaced.
    static void RecordItemNumber();

    // Start-up has reached the main scene; from then on a late cloud answer is ignored.
    static bool& isLaunchProgressFinish();
    // The launch screen has been closed.
    static bool& isLaunchScene_Closed();
    // The level the player last chose to play; the loading screen shows its difficulty.
    static int32_t& LastSelectLevelId();

    struct ActivityThemeTime {
        int32_t Id = 1;
        ActivityTheme Theme = ActivityTheme::None;
        std::string StartTime = "2024-12-2 08:00:00";
        std::string EndTime = "2025-12-2 08:00:00";
    };
    // The same fixed record for every activity.
    static ActivityThemeTime GetDebugActivityThemeTime(ModuleType activityType);
};

}  // namespace vr
