// The level editor's counts of a level's area goals on the board being edited.
#pragma once

namespace vr {

struct LevelConfigEU {
    static int getGoalCount_Blanket();
    static int getGoalCount_Carpet();
    static int getGoalCount_CottonCandy();
    static int getGoalCount_LuckyCloverLeaf();
};

}  // namespace vr
