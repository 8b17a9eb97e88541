// The developer build's switches. The stored ones are the save's debug block; the screen size that the resolution
// panel picks is kept apart and never stored.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace vr {

struct DebugData : BaseData<DebugData> {
    static constexpr const char* kKey = "Z_DebugData";
    // The debug hub's group of buttons is unfolded.
    bool DebugExpandMain = false;
    // 1 forces ads on, 2 forces them off, anything else decides nothing.
    int32_t AD_ForceShowMode = 0;
    // 1 keeps the banner from showing; nothing in the game writes it.
    int32_t AD_Banner_ForceShowMode = 0;
    // Spending items takes nothing.
    bool ItemDoNotCost = false;
    std::map<std::string, int64_t> randomLongMap{};
    // The developer's A/B force of the remote configuration's versions and the remove-ads offer: 1 forces 0, 2
    // forces 1, else none.
    int32_t mDebugABForce = 0;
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
    // 1 shows every tutorial step again, finished or not; 2 switches the tutorial off when the main screen starts.
    int32_t ForeceOpen_Guide = 0;
    // The module panel's forces of the activities' windows, applied after each online answer: 1 open for three more
    // days, 2 closed three days ago, anything else as the answer says.
    int32_t ForceMode_WaterChallenge = 0;
    int32_t ForceMode_SuperColor = 0;
    int32_t ForceMode_BattlePass = 0;
    int32_t ForceMode_Merge = 0;
    int32_t ForceMode_WinningStreak = 0;
    int32_t ForceMode_StageReward = 0;
    // The weekly collection's type the data panel forced last, for its label only: 1 red, 2 plane, else the day's.
    int32_t DebugActivity_StageCollectType = 0;
    VR_SAVED_FIELDS(DebugExpandMain, AD_ForceShowMode, AD_Banner_ForceShowMode, ItemDoNotCost, randomLongMap,
                    mDebugABForce, AD_UseTestId, LevelEditorOpen, ShowTopDebugBtn, ForeceOpen_ReleaseGuide,
                    MemoryTestModeOpen, ForeceOpen_Guide, ForceMode_WaterChallenge, ForceMode_SuperColor,
                    ForceMode_BattlePass, ForceMode_Merge, ForceMode_WinningStreak, ForceMode_StageReward,
                    DebugActivity_StageCollectType)

    // The stable random number of a named test: below 1,000,000,000, drawn the first time it is asked for and kept
    // (and saved) for the life of the install.
    static int64_t GetFixRandomLong(const std::string& name);
    // The player's group of an A/B test: 1 when the test's stable number's remainder by 10,000 is above 4,999.
    static int32_t GetRandomABGroup(const std::string& name);
    // The same group, without drawing: none while the test's number has not been drawn.
    static std::optional<int32_t> DrawnABGroup(const std::string& name);
    // The group a developer build's force gives every A/B switch, when it forces one. Unforced, a developer build
    // reads the fetched values as a release build does, so that the remote configuration can be tried out on it.
    static std::optional<int32_t> ForcedGroup();

    // A design screen chosen in the developer build; 0 or below means none. It lasts for the game's run and is
    // never stored: every game starts with none, also one started again in the same process.
    static int& DebugScreenWidth();
    static int& DebugScreenHeight();
};

}  // namespace vr
