// The developer build's switches. The stored ones are the save's debug block; the screen size that the resolution
// panel picks is kept apart and never stored.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>
#include <map>
#include <string>

namespace vr {

struct DebugData : BaseData<DebugData> {
    static constexpr const char* kKey = "Z_DebugData";
    // 1 forces ads on, 2 forces them off, anything else decides nothing.
    int32_t AD_ForceShowMode = 0;
    // Spending items takes nothing.
    bool ItemDoNotCost = false;
    std::map<std::string, int64_t> randomLongMap{};
    // The developer's A/B force of the remote configuration's versions: 1 forces 0, 2 forces 1, else none.
    int32_t ABForceGroup = 0;
    // The native ad classes load the main network's published test unit instead of the game's own units.
    bool AD_UseTestId = false;
    // Starting a level from the start window opens it in the level editor, and the level screen offers the way
    // back to the editor.
    bool LevelEditorOpen = false;
    // The level screen shows its debug buttons and the level tester's pause.
    bool ShowTopDebugBtn = false;
    // In the release-test mode, 1 or more introduces the new element of every level that the second layout's
    // introduction table lists, whether or not the level is the newest.
    int32_t ForeceOpen_ReleaseGuide = 0;
    // A developer build's launch starts the memory report, repeated every few seconds in the log.
    bool MemoryTestModeOpen = false;
    VR_SAVED_FIELDS(AD_ForceShowMode, ItemDoNotCost, randomLongMap, ABForceGroup, AD_UseTestId, LevelEditorOpen,
                    ShowTopDebugBtn, ForeceOpen_ReleaseGuide, MemoryTestModeOpen)

    // The player's group of an A/B test: a number below 1,000,000,000 drawn once per name and kept, read as group 1
    // when its remainder by 10,000 is above 4,999.
    static int32_t GetRandomABGroup(const std::string& name);

    // A design screen chosen in the developer build; 0 or below means none.
    static inline int DebugScreenWidth = 0;
    static inline int DebugScreenHeight = 0;
};

}  // namespace vr
