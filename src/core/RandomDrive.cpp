// The driver's `state` line says where the game's two random generators stand (the next value each would give, read
// from a copy), so that two runs that should play one game can be seen to have drawn alike, not only to have ended on
// the same board.
#include "core/CoreState.h"
#include "engine/base/DriveRegistry.h"

#include <fmt/format.h>

namespace vr {

namespace {

std::string Standing(Random random) { return fmt::format("{:016x}", random.Next()); }

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterState("random", [](JsonValue state) {
        CoreState& core = CoreState::Current();
        Json random = Json::Object();
        random.Set("shared", Json(Standing(core.SharedRandom())));
        random.Set("global", Json(Standing(core.GlobalRandom())));
        state.Set("random", random);
    });
    return true;
}();

}  // namespace

}  // namespace vr
