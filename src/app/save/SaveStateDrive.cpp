// The save's members of the driver's `state` line: highest level, coins, stars, lives and unlimited lives left.
#include "app/player/PlayerData.h"
#include "app/save/SaveState.h"
#include "core/TimeU.h"
#include "engine/base/DriveRegistry.h"

#include <algorithm>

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
        // Whole seconds of unlimited lives left.
        state.Set("livesEndless",
                  Json((std::max<int64_t>(0, player.LifeEndlessEndTime() - TimeU::Now()) + 999) / 1000));
    });
    return true;
}();

}  // namespace

}  // namespace vr
