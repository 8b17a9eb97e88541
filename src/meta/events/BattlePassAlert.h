// The battle pass's windows as the main screen opens them: the pass, and the season-finished window.
#pragma once
#include "core/AssetQueue.h"

#include <cstdint>
#include <vector>

namespace vr {

struct BattlePassAlert {
    static AssetQueuePtr PreLoad();
};

struct BattlePassFinishedAlert {
    // The window's first look.
    static void SetStart();
};

// The pass's levels: the last normal level, the points of each repeat beyond it, and each level's goal.
struct BattlePassConfig {
    struct Row {
        int32_t GoalNumber = 0;
    };
    static BattlePassConfig& Instance();
    int32_t bpNormalMaxLevel = 0;
    int32_t bpLastTargetNum = 0;
    std::vector<Row> battlePassRewards;
};

}  // namespace vr
