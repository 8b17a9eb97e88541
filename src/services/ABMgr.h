// The player's variants in the game's A/B tests. Some are read from the remote configuration when the main screen
// shows, some are fixed in the build, and the level-layout and remove-ads groups are drawn once per player and kept.
// The release-test mode can force every group.
#pragma once
#include <cstdint>

namespace vr {

struct ABMgr {
    // Reads the variants: at the first call, and again until one read found the remote configuration loaded
    // (always when forced, as the debug tools do).
    static void ReloadOnMainMenuLayer(bool forceReload);
    // The level-layout test: group 1 plays the second layout of a few early levels.
    static int32_t GetLevelTest_01Group();
    // The group as analytics names it; -1 for players who began before the test.
    static int32_t GetLevelTest_01Group_ForEvent();
    // The remove-ads offer's group.
    static int32_t GetRemoveAds_01Group();
    // The new-player tasks' group: every player has the tasks.
    static int32_t GetNewFriendTask_01Group() { return 1; }
    // 1 when the vibration variant is on: never on iOS, and only on devices of the High tier.
    static int32_t GetABVersion_Vibrate();
    // 1 when the dress-task button plays its effect.
    static int32_t GetABVersion_DressTaskBtnEffect();

    // The remote configuration was loaded when the variants were last read.
    static bool& isFBQuerySuccess();
    // The variant of the level configuration, sent with the main screen's analytics.
    static int32_t& abVersion_LevelConfig100();
    // The fixed variants, 0 until the main screen first reads them.
    static int32_t& abVersion_Vibrate();
    // 1: a bomb's rings go off faster.
    static int32_t& abVersion_SpecialBombEffect();
    static int32_t& abVersion_DressTaskBtnEffect();
};

}  // namespace vr
