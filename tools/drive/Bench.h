// `velvetrow-drive bench`: what the game's frames cost on each screen it has, headless as the driver runs them and
// drawn as a window draws them, printed as a JSON line per screen and a last line of the worst of them.
#pragma once
#include <chrono>
#include <string>
#include <vector>

namespace vr {

class DriveSession;

// `started` is when the program began, for the start-up time. `only` names the screens to measure after the launch
// (all when empty), so that a change to one screen's cost can be measured in seconds rather than minutes. Returns the
// process's exit code.
int RunBench(DriveSession& session, std::chrono::steady_clock::time_point started,
             const std::vector<std::string>& only = {});

}  // namespace vr
