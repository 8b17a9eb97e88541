// The player's groups in the game's A/B tests: each a 0 or a 1, drawn once per player and kept.
#pragma once
#include <cstdint>

namespace vr {

struct ABMgr {
    // The level-layout test: group 1 plays the second layout of a few early levels.
    static int32_t GetLevelTest_01Group();
    // The group as analytics names it; -1 when the player is in no group.
    static int32_t GetLevelTest_01Group_ForEvent();
    // 1 when the vibration variant is on: never on iOS, and only on devices of the High tier.
    static int32_t GetABVersion_Vibrate();
    // The fixed vibration variant, 0 until the main screen first reads the variants.
    static int32_t& abVersion_Vibrate();
    // 1: a bomb's rings go off faster.
    static int32_t& abVersion_SpecialBombEffect();
};

}  // namespace vr
