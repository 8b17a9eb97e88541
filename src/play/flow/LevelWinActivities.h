// What the activities gain from a won level: the weekly collection's count, the cup's cups, the pass's points and
// the merge game's kits. They are written with the win itself, inside its SaveBatch, so that a game ended during the
// bonus keeps them beside the unlock and one ended before the win has neither. What only the bonus's cascades add to
// the collection comes at the bonus's end, as its extra coins do.
#pragma once
#include "core/ElementTypes.h"

namespace vr {

struct LevelWinActivities {
    // Inside the win's batch, once the bonus has started (its moves left already counted for the collection).
    static void RecordWin(LevelDifficultyType difficulty);
    // At the bonus's end: the red jewels or planes that its cascades added.
    static void RecordBonus();
};

}  // namespace vr
