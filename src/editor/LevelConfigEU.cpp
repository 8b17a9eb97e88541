#include "editor/LevelConfigEU.h"

#include "engine/base/Log.h"

namespace vr {

int LevelConfigEU::getGoalCount_Blanket() {
    Unbuilt();
    return 0;
}

int LevelConfigEU::getGoalCount_Carpet() {
    Unbuilt();
    return 0;
}

int LevelConfigEU::getGoalCount_CottonCandy() {
    Unbuilt();
    return 0;
}

int LevelConfigEU::getGoalCount_LuckyCloverLeaf() {
    Unbuilt();
    return 0;
}

}  // namespace vr
