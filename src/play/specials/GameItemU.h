// The boosters of a level: the ones used on the board during play, and the ones chosen before the level that are
// placed on the board as it starts.
#pragma once
#include "engine/scene/Routine.h"

namespace vr {

struct GameItemU {
    // Places the chosen level-start boosters and the winning streak's rewards on the board, then tells the level
    // they are in place (LevelLogic::isGameStartItemReady). Runs on the level controller.
    static Routine UseStartItem();
};

}  // namespace vr
