// The module manager: it keeps every feature's day-bound state fresh through one refresh in a fixed order, resets
// the features' per-level counters when a level starts, and holds the flags of the double-activity-item time. It
// lives on the node "ModuleMgr" of the start-up scene, which the feature logics are made under.
#pragma once
#include "core/MonoSingleton.h"

#include <functional>
#include <string_view>
#include <vector>

namespace vr {

class ModuleMgr : public MonoSingleton<ModuleMgr> {
    VR_COMPONENT(ModuleMgr, MonoSingleton<ModuleMgr>)
public:
    // The profile, then every feature, for the current time, in RefreshOrder().
    static void RefreshModule();
    // A level starts: the features' per-level counters go back to zero.
    static void EntryInNewLevel();
    // The daily reset of the profile and six features, whatever the time (the debug panel).
    static void DebugDayRefresh();

    // One step of the refresh: its name, for the log and the tests, and what it runs for the time read.
    struct RefreshStep {
        std::string_view name;
        std::function<void(int64_t now)> run;
    };
    static const std::vector<RefreshStep>& RefreshOrder();

    // The double-activity-item time is running.
    bool isDoubleTime = false;
    // isDoubleTime when the last level's activity items were counted.
    bool isDoubleReward = false;
    VR_FIELDS(isDoubleTime, isDoubleReward)
};

}  // namespace vr
