/*
 * Keeps one process-wide pointer to the save state in use, which it does not own, and lets a scope
 * swap it and put the earlier one back.
 */
#include "app/save/SaveState.h"

#include "app/player/PlayerData.h"
#include "app/save/ServerValue.h"

#include <stdexcept>

namespace vr {

namespace {
SaveState* installed = nullptr;
}

SaveState::SaveState(KeyValueStore& store, CloudStore* cloud) : store_(store), cloud_(cloud) {
    catchIntDic.reserve(32);
    catchFloatDic.reserve(4);
    catchStringDic.reserve(8);
}

SaveState::~SaveState() {
    // Only the installed state clears the pointer, so destroying another one leaves the current
    // save reachable.
    if (installed == this) installed = nullptr;
}

SaveState& SaveState::Current() {
    if (!installed) throw std::logic_error("the save is used before the app installed it");
    return *installed;
}

bool SaveState::HasCurrent() { return installed != nullptr; }

void SaveState::Install(SaveState* state) { installed = state; }

ScopedSaveState::ScopedSaveState(SaveState& state) : previous_(installed) { installed = &state; }

ScopedSaveState::~ScopedSaveState() { installed = previous_; }

}  // namespace vr
