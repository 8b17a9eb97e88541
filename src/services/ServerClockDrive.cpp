// The game's clocks in the driver. `server-clock follow` makes a developer build's game clock follow the time
// server's answer, as a release build's does (a developer build keeps to the device's clock so that a tester can move
// the day), so that a script can put the device's clock off the server's with `clock` and play a player whose clock
// is wrong; `server-clock device` goes back to the device's clock. It holds until the game ends: a `restart` starts
// on the build's own rule again. `state` adds `clock`: the device's time, the game's (server-corrected) time, both
// in epoch ms, and whether they agree closely enough for the competitive activities.
#include "core/CoreState.h"
#include "core/TimeU.h"
#include "engine/base/DriveRegistry.h"
#include "services/SafeCheckU.h"

namespace vr {
namespace {

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterStep(
        "server-clock",
        "server-clock follow|device: the game's clock follows the time server's answer, as a release build's does, or "
        "the device's clock, as a developer build's does, until the game ends",
        [](const std::vector<std::string>& args, std::string& error) {
            if (args.size() != 1 || (args[0] != "follow" && args[0] != "device")) {
                error = "server-clock follow|device";
                return false;
            }
            CoreState::Current().ServerClock().deviceClockOnly = args[0] == "device";
            return true;
        });
    DriveRegistry::RegisterState("clock", [](JsonValue state) {
        Json clock = Json::Object();
        clock.Set("device", Json(CoreState::Current().Wall().NowEpochMs()));
        clock.Set("game", Json(TimeU::Now()));
        clock.Set("agrees", Json(SafeCheckU::IsSafeCheckPass_LocalTime()));
        state.Set("clock", clock);
    });
    return true;
}();

}  // namespace
}  // namespace vr
