// `velvetrow-drive bench`: what the game's frames cost on each screen it has, headless as the driver runs them and
// drawn as a window draws them, printed as a JSON line per screen and a last line of the worst of them.
#pragma once
#include <chrono>

namespace vr {

class DriveSession;

// `started` is when the program began, for the start-up time. Returns the process's exit code.
int RunBench(DriveSession& session, std::chrono::steady_clock::time_point started);

}  // namespace vr
