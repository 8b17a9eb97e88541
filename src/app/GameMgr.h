// The running values that several screens share and that must survive a scene switch: what the last level won,
// which level to play, what the main screen last showed, and what is still moving on the board. Nothing saves them.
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
    // Copies the values the main screen compares against into the last-shown ones: at start-up, after a cloud copy
    // replaced the save, and when a level starts.
    static void RecordItemNumber();

    // Start-up has reached the main scene; from then on a late cloud answer is ignored.
    static bool& isLaunchProgressFinish();
    // The launch screen has been closed.
    static bool& isLaunchScene_Closed();

    // The level last chosen to play, or the highest unlocked level when none was chosen.
    static int32_t LastSelectLevelId();
    static void SetLastSelectLevelId(int32_t levelId);
    // 0 means none chosen.
    static int32_t& lastSelectLevelId();

    // What the last level won, flown into the main screen's bars on return.
    static bool& isNeedFlyCoinOrStar();
    static int32_t& lastLevelHadGetCoinCount();
    static int32_t& mLastLevelWinStarCount();
    static bool& unlockedNextLevelId();
    // After a win, the level the main screen starts by itself.
    static int32_t& autoStartLevelId();
    static bool& isNeedAutoStartLevel();

    // What the main screen last showed: lives, the unlimited-life end and the double-activity end (epoch ms).
    static int32_t& lastLifeCount();
    static int64_t& lastLifeEndlessTime();
    static int64_t& lastDoubleEndlessTime();

    // What is still moving on the board: combos and area blasts, cake-bomb destructions, spawner collects.
    static int32_t& totalActivatingComboCount();
    static int32_t& totalActivatingpecialDestroySCount();
    static int32_t& AnimCollectingCount();
    // Engine seconds when a special last fired.
    static float& lastActiveSpecialElementTime();
    // Less than half a second has passed since a special fired.
    static bool IsJustActiveSpecial();
    // No combo ever counts as running here; the board counts its own.
    static bool hasActivingCombo() { return false; }

    // A social sign-in is under way, and the engine seconds when it answered.
    static bool& isRequiringLogin();
    static float& requiringLoginResultTime();
    static bool& isBpGuide();
    static bool& isMergeGuide();
    // Red pieces cleared and planes made in the current level (the weekly collection).
    static int32_t& clearRedJewelCountInOneLevel();
    static int32_t& generatePlaneCountInOneLevel();
    // The app went to the background for a full-screen ad.
    static bool& isAppInBackgroundByADorIap();
    // From entering dress mode in the dress-up room to leaving it.
    static bool& isInDressMode();
    // The coin store is open because a purchase was short of coins.
    static bool& isLinkCointStore();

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
