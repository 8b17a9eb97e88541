// Tells the player that progress cannot be kept, and why (a read-only, full or unusable data folder): once a run
// when the folder could not be written at start and the game plays in memory, and whenever a change could not be
// written during play (the save says when: once until a write works again).
#pragma once
#include "engine/storage/DataFolder.h"

#include <functional>

namespace vr {

struct SaveProblemNotice {
    // Opens the message dialog when the save lives in memory and the player has not been told yet, and runs `then`
    // once the player has closed it. False, running nothing, when there is nothing to tell or no window can open.
    static bool ShowIfAny(std::function<void()> then = {});
    // Opens the same dialog for a change that could not be written, giving the store's cause, in the next frame
    // (whatever scene it is), so that the code whose save failed ends first.
    static void ShowFailedSave(FolderProblem cause);
};

}  // namespace vr
