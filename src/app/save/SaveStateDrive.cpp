// The save's members of the driver's `state` line: highest level, coins, stars and lives.
#include "app/player/PlayerData.h"
#include "app/save/SaveState.h"
#include "engine/base/DriveRegistry.h"

namespace vr {

namespace {

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterState("save", [](JsonValue state) {
        if (!SaveState::HasCurrent()) return;
        auto& player = PlayerData::Instance();
        state.Set("maxLevel", Json(player.MaxUnlockLevelId()));
        state.Set("coins", Json(player.CoinCount()));
        state.Set("stars", Json(player.StarCount()));
        state.Set("lives", Json(player.LifeCount()));
    });
    return true;
}();

}  // namespace

}  // namespace vr
